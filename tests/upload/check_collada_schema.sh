#!/usr/bin/env bash
# Validates every COLLADA file in FOLDER against the COLLADA 1.4.1 schema,
# offline: the schema imports the W3C xml.xsd by its web address, which an
# XML catalog sends to a copy on this machine. Exits 77 (skipped) when the
# validator or either schema is missing; tools/install-deps.sh installs
# them.
set -euo pipefail
folder=$1
schema=/usr/lib/opencollada/collada_schema_1_4_1.xsd
xml_xsd=/usr/lib/python3/dist-packages/collada/resources/xsd.xml
command -v xmllint >/dev/null || { echo "xmllint missing (libxml2-utils): skipped"; exit 77; }
[ -f "$schema" ] || { echo "$schema missing (opencollada-tools): skipped"; exit 77; }
[ -f "$xml_xsd" ] || { echo "$xml_xsd missing (python3-collada): skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/catalog.xml" <<CATALOG
<?xml version="1.0"?>
<catalog xmlns="urn:oasis:names:tc:entity:xmlns:xml:catalog">
  <system systemId="http://www.w3.org/2001/03/xml.xsd" uri="file://$xml_xsd"/>
  <uri name="http://www.w3.org/2001/03/xml.xsd" uri="file://$xml_xsd"/>
</catalog>
CATALOG

shopt -s nullglob
files=("$folder"/*.dae)
[ ${#files[@]} -ge 10 ] || { echo "expected the files of two uploads in $folder, found ${#files[@]}"; exit 1; }
XML_CATALOG_FILES="$work/catalog.xml" xmllint --noout --nonet --schema "$schema" "${files[@]}"
