<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileText</name>
    <message>
        <source>no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>ein anderes Programm hat die Datei geöffnet</translation>
    </message>
    <message>
        <source>it is not a regular file but the Windows device &apos;%1&apos;</source>
        <translation>es ist keine gewöhnliche Datei, sondern das Windows-Gerät &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>die Datei würde größer, als das System erlaubt</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>it is a symbolic link to &apos;%1&apos;, which does not exist</source>
        <translation>es ist ein symbolischer Link auf &apos;%1&apos;, das es nicht gibt</translation>
    </message>
    <message>
        <source>it is not a regular file but %1</source>
        <translation>es ist keine gewöhnliche Datei, sondern %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the working folder no longer exists</source>
        <translation>den Arbeitsordner gibt es nicht mehr</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; no longer exists</source>
        <translation>den Arbeitsordner &apos;%1&apos; gibt es nicht mehr</translation>
    </message>
    <message>
        <source>it is a symbolic link that another user made in the shared folder &apos;%1&apos;, and such a link is not followed</source>
        <translation>es ist ein symbolischer Link, den ein anderer Benutzer im gemeinsamen Ordner &apos;%1&apos; angelegt hat, und einem solchen Link wird nicht gefolgt</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>das Programm wird beendet</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: %3</source>
        <translation>%1 &apos;%2&apos; lässt sich nicht schreiben: %3</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; does not exist</source>
        <translation>den Ordner &apos;%1&apos; gibt es nicht</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; is read-only</source>
        <translation>der Arbeitsordner &apos;%1&apos; ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; is read-only</source>
        <translation>der Ordner &apos;%1&apos; ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>there is no image to write</source>
        <translation>es gibt kein Bild zum Schreiben</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>kein freier Name für eine temporäre Datei daneben</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>die Datei ließ sich nicht vollständig schreiben</translation>
    </message>
    <message>
        <source>the mode of the file it replaces cannot be kept</source>
        <translation>die Zugriffsrechte der ersetzten Datei lassen sich nicht übernehmen</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>every name up to &apos;%1&apos; is taken</source>
        <translation>alle Namen bis &apos;%1&apos; sind vergeben</translation>
    </message>
    <message>
        <source>the bitmap&apos;s run-length codes leave some pixels unset</source>
        <translation>die Lauflängencodes der Bitmap lassen einige Pixel ungesetzt</translation>
    </message>
    <message>
        <source>the file is damaged (a block of unknown kind, 0x%1, where the next block or the end of the picture belongs)</source>
        <translation>die Datei ist beschädigt (ein Block unbekannter Art, 0x%1, wo der nächste Block oder das Ende des Bildes hingehört)</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>es ist ein Ordner, keine Bilddatei</translation>
    </message>
    <message>
        <source>the file is damaged or cut short (%1)</source>
        <translation>die Datei ist beschädigt oder abgeschnitten (%1)</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>das Bild ließ sich nicht dekodieren</translation>
    </message>
    <message>
        <source>cannot read picture &apos;%1&apos;: %2</source>
        <translation>das Bild &apos;%1&apos; lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>das Bild hat keine Pixel</translation>
    </message>
    <message>
        <source>not a picture in a format this tool reads</source>
        <translation>kein Bild in einem Format, das dieses Werkzeug liest</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; at most %3 MB of pixels are accepted)</source>
        <translation>das Bild ist zu groß (%1 x %2 Pixel; höchstens %3 MB an Pixeln werden angenommen)</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>die Textur</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>die Vorschau</translation>
    </message>
    <message>
        <source>a TGA picture with a colour map, which this tool does not read</source>
        <translation>ein TGA-Bild mit Farbtabelle, das dieses Werkzeug nicht liest</translation>
    </message>
    <message>
        <source>a TGA picture of %1 bits per pixel, which this tool does not read</source>
        <translation>ein TGA-Bild mit %1 Bit pro Pixel, das dieses Werkzeug nicht liest</translation>
    </message>
    <message>
        <source>a TGA picture with interleaved rows, which this tool does not read</source>
        <translation>ein TGA-Bild mit verschränkten Zeilen, das dieses Werkzeug nicht liest</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>the file is damaged (a run goes past the last pixel)</source>
        <translation>die Datei ist beschädigt (ein Lauf reicht über das letzte Pixel hinaus)</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: the %3 &apos;%4&apos; written with it is that file too</source>
        <translation>%1 &apos;%2&apos; lässt sich nicht schreiben: die zusammen damit geschriebene Datei (%3 &apos;%4&apos;) ist dieselbe</translation>
    </message>
</context>
<context>
    <name>InWorldShape</name>
    <message>
        <source>The world stores a sculpt map over 128 x 128 pixels lossy and reads it at 128 x 128, so its points can only be approximated; a 64 x 64 map gives the same 33 x 33 points losslessly.</source>
        <translation>Die Welt speichert eine Sculpt-Map über 128 x 128 Pixel verlustbehaftet und liest sie mit 128 x 128, daher lassen sich ihre Punkte nur annähern; eine Map von 64 x 64 ergibt dieselben 33 x 33 Punkte verlustfrei.</translation>
    </message>
    <message>
        <source>The world stores this map losslessly and builds exactly these points.</source>
        <translation>Die Welt speichert diese Map verlustfrei und baut genau diese Punkte.</translation>
    </message>
    <message>
        <source>Warning: the surface is almost flat (total area %1, below %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>Warnung: Die Fläche ist fast flach (Gesamtfläche %1, unter %2), daher zeichnet die Welt stattdessen eine Platzhalter-Kugel.</translation>
    </message>
    <message>
        <source>Warning: the surface is far too large (total area %1, above %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>Warnung: Die Fläche ist viel zu groß (Gesamtfläche %1, über %2), daher zeichnet die Welt stattdessen eine Platzhalter-Kugel.</translation>
    </message>
    <message>
        <source>Level %1: %2 x %3 = %4 points, %5 triangles, %6.</source>
        <translation>Stufe %1: %2 x %3 = %4 Punkte, %5 Dreiecke, %6.</translation>
    </message>
    <message>
        <source>approximate</source>
        <translation>angenähert</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>Height departure from the texture: largest %1, mean %2 prim units%3.</source>
        <translation>Höhenabweichung von der Textur: größte %1, mittlere %2 Prim-Einheiten%3.</translation>
    </message>
    <message>
        <source> (%1 pixels lie off the surface)</source>
        <translation> (%1 Pixel liegen neben der Fläche)</translation>
    </message>
    <message>
        <source>No pixel of the texture lies on the surface, so its height departure cannot be measured.</source>
        <translation>Kein Pixel der Textur liegt auf der Fläche, daher lässt sich ihre Höhenabweichung nicht messen.</translation>
    </message>
</context>
<context>
    <name>RuntimeFailure</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
</context>
<context>
    <name>SculptMesh</name>
    <message>
        <source>the sculpt map is empty</source>
        <translation>die Sculpt-Map ist leer</translation>
    </message>
    <message>
        <source>there is no level of detail %1: the levels run from %2 to %3</source>
        <translation>es gibt keine Detailstufe %1: die Stufen reichen von %2 bis %3</translation>
    </message>
    <message>
        <source>the sculpt map of %1 x %2 pixels is too small for a shape: the world needs at least 16 pixels</source>
        <translation>die Sculpt-Map von %1 x %2 Pixeln ist zu klein für eine Form: die Welt braucht mindestens 16 Pixel</translation>
    </message>
</context>
<context>
    <name>UploadText</name>
    <message>
        <source>the picture has no pixels</source>
        <translation>das Bild hat keine Pixel</translation>
    </message>
    <message>
        <source>the grid must have %1 to %2 points on the long side, not %3</source>
        <translation>das Gitter muss auf der langen Seite %1 bis %2 Punkte haben, nicht %3</translation>
    </message>
    <message>
        <source>the largest error must be a fraction of the depth from 0 to 1, not %1</source>
        <translation>der größte Fehler muss ein Bruchteil der Tiefe von 0 bis 1 sein, nicht %1</translation>
    </message>
    <message>
        <source>the high level must have %1 to %2 triangles, not %3</source>
        <translation>die hohe Stufe muss %1 bis %2 Dreiecke haben, nicht %3</translation>
    </message>
    <message>
        <source>the width must be more than 0 and at most %1 metres, not %2</source>
        <translation>die Breite muss größer als 0 und höchstens %1 Meter sein, nicht %2</translation>
    </message>
    <message>
        <source>the depth must be more than 0 and at most %1 metres, not %2</source>
        <translation>die Tiefe muss größer als 0 und höchstens %1 Meter sein, nicht %2</translation>
    </message>
    <message>
        <source>the base must be 0 to %1 metres, not %2</source>
        <translation>der Sockel muss 0 bis %1 Meter sein, nicht %2</translation>
    </message>
    <message>
        <source>the mesh file name must end in .dae after a name: &apos;%1&apos;</source>
        <translation>der Name der Mesh-Datei muss nach einem Namen auf .dae enden: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>das Mesh</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>die Oberflächentextur</translation>
    </message>
    <message>
        <source>height field</source>
        <translation>das Höhenfeld</translation>
    </message>
    <message>
        <source>%1 level &apos;%2&apos;: %3 triangles, %4 vertices, largest error %5 % of the depth, %6 bytes to upload</source>
        <translation>%1-Stufe &apos;%2&apos;: %3 Dreiecke, %4 Eckpunkte, größter Fehler %5 % der Tiefe, %6 Bytes zum Hochladen</translation>
    </message>
    <message>
        <source>physics &apos;%1&apos;: %2 triangles</source>
        <translation>Physik &apos;%1&apos;: %2 Dreiecke</translation>
    </message>
    <message>
        <source>estimated download weight %1 (radius %2 m); the world decides, and counts an unscripted mesh as at least 0.5</source>
        <translation>geschätztes Download-Gewicht %1 (Radius %2 m); die Welt entscheidet und zählt ein Mesh ohne Skript als mindestens 0.5</translation>
    </message>
</context>
<context>
    <name>veldrake::InWorldWindow</name>
    <message>
        <source>Export Mesh</source>
        <translation>Mesh exportieren</translation>
    </message>
    <message>
        <source>Save Face Texture</source>
        <translation>Oberflächentextur speichern</translation>
    </message>
    <message>
        <source>No texture to show. Press one of the Generate buttons in the VELDRAKE window, and the shape the world builds from the texture appears here.</source>
        <translation>Keine Textur zum Zeigen. Drücken Sie im VELDRAKE-Fenster einen der Erzeugen-Knöpfe, dann erscheint hier die Form, die die Welt aus der Textur baut.</translation>
    </message>
    <message>
        <source>Physics shape: a box of %1 triangles over the mesh. Estimated download weight of the whole mesh %2; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 is the box&apos;s triangles, 12; %2 the estimated download weight of the whole mesh, such as 0.33.</extracomment>
        <translation>Physikform: eine Box aus %1 Dreiecken um das Mesh. Geschätztes Download-Gewicht des ganzen Meshs %2; die Welt entscheidet und zählt ein Mesh ohne Skript als mindestens 0.5.</translation>
    </message>
    <message>
        <source>High level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Hohe Stufe: %1 Dreiecke, %2 Eckpunkte, größter Fehler %3 % der Tiefe. Geschätztes Download-Gewicht des ganzen Meshs %4; die Welt entscheidet und zählt ein Mesh ohne Skript als mindestens 0.5.</translation>
    </message>
    <message>
        <source>Medium level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Mittlere Stufe: %1 Dreiecke, %2 Eckpunkte, größter Fehler %3 % der Tiefe. Geschätztes Download-Gewicht des ganzen Meshs %4; die Welt entscheidet und zählt ein Mesh ohne Skript als mindestens 0.5.</translation>
    </message>
    <message>
        <source>Low level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Niedrige Stufe: %1 Dreiecke, %2 Eckpunkte, größter Fehler %3 % der Tiefe. Geschätztes Download-Gewicht des ganzen Meshs %4; die Welt entscheidet und zählt ein Mesh ohne Skript als mindestens 0.5.</translation>
    </message>
    <message>
        <source>Lowest level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Niedrigste Stufe: %1 Dreiecke, %2 Eckpunkte, größter Fehler %3 % der Tiefe. Geschätztes Download-Gewicht des ganzen Meshs %4; die Welt entscheidet und zählt ein Mesh ohne Skript als mindestens 0.5.</translation>
    </message>
    <message>
        <source>&amp;Sculpt</source>
        <translation>&amp;Sculpt-Prim</translation>
    </message>
    <message>
        <source>&amp;Mesh to upload</source>
        <translation>&amp;Mesh zum Hochladen</translation>
    </message>
    <message>
        <source>&amp;Level of detail:</source>
        <translation>&amp;Detailstufe:</translation>
    </message>
    <message>
        <source>%1 (far off)</source>
        <translation>%1 (fern)</translation>
    </message>
    <message>
        <source>%1 (close by)</source>
        <translation>%1 (nah)</translation>
    </message>
    <message>
        <source>High (close by)</source>
        <translation>Hoch (nah)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowest (far off)</source>
        <translation>Niedrigste (fern)</translation>
    </message>
    <message>
        <source>Physics shape</source>
        <translation>Physikform</translation>
    </message>
    <message>
        <source>&amp;Wire on top</source>
        <translation>&amp;Gitter darüber</translation>
    </message>
    <message>
        <source>Show the &amp;picture</source>
        <translation>&amp;Bild zeigen</translation>
    </message>
    <message>
        <source>&amp;Export mesh...</source>
        <translation>Mesh &amp;exportieren...</translation>
    </message>
    <message>
        <source>Save face &amp;texture...</source>
        <translation>Oberflächen&amp;textur speichern...</translation>
    </message>
    <message>
        <source>The shape the world builds from the sculpt texture, lit from over your left shoulder; faces seen from inside show red. Drag to turn it, turn the wheel to zoom; with the keyboard, the arrow keys turn it and + and - zoom.</source>
        <translation>Die Form, die die Welt aus der Sculpt-Textur baut, beleuchtet von links über Ihrer Schulter; von innen gesehene Flächen erscheinen rot. Ziehen zum Drehen, Mausrad zum Zoomen; mit der Tastatur drehen die Pfeiltasten und + und - zoomen.</translation>
    </message>
    <message>
        <source>Shaded in-world shape</source>
        <translation>Schattierte Form in der Welt</translation>
    </message>
    <message>
        <source>Show the shape the world builds from the sculpt texture.</source>
        <translation>Die Form zeigen, die die Welt aus der Sculpt-Textur baut.</translation>
    </message>
    <message>
        <source>Sculpt</source>
        <translation>Sculpt-Prim</translation>
    </message>
    <message>
        <source>Show the mesh to upload instead, made from the picture itself: up to thousands of triangles, closest where the relief needs them, in four levels of detail and a physics shape.</source>
        <translation>Stattdessen das Mesh zum Hochladen zeigen, aus dem Bild selbst gemacht: bis zu Tausende Dreiecke, am dichtesten, wo das Relief sie braucht, in vier Detailstufen und einer Physikform.</translation>
    </message>
    <message>
        <source>Mesh to upload</source>
        <translation>Mesh zum Hochladen</translation>
    </message>
    <message>
        <source>The level of detail the world builds the shape at: 3 close by, at most 33 x 33 points, then fewer as it is seen from farther off, down to 7 x 7 at 0.</source>
        <translation>Die Detailstufe, in der die Welt die Form baut: 3 aus der Nähe, höchstens 33 x 33 Punkte, dann weniger, je weiter sie entfernt gesehen wird, bis 7 x 7 bei 0.</translation>
    </message>
    <message>
        <source>Level of detail</source>
        <translation>Detailstufe</translation>
    </message>
    <message>
        <source>The level of the mesh to upload that the world shows at each distance, from high close by to lowest far off, or the box the world uses for collisions.</source>
        <translation>Die Stufe des Meshs zum Hochladen, die die Welt in jeder Entfernung zeigt, von hoch aus der Nähe bis niedrigste aus der Ferne, oder die Box, die die Welt für Kollisionen nutzt.</translation>
    </message>
    <message>
        <source>Level of the mesh</source>
        <translation>Stufe des Meshs</translation>
    </message>
    <message>
        <source>Draw the edges of the world&apos;s triangles over the shaded faces.</source>
        <translation>Die Kanten der Dreiecke der Welt über die schattierten Flächen zeichnen.</translation>
    </message>
    <message>
        <source>Wire on top</source>
        <translation>Gitter darüber</translation>
    </message>
    <message>
        <source>Lay the picture on the shape where the world&apos;s texture coordinates put it, as the world shows the face texture.</source>
        <translation>Das Bild so auf die Form legen, wie die Texturkoordinaten der Welt es platzieren, so wie die Welt die Oberflächentextur zeigt.</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Bild zeigen</translation>
    </message>
    <message>
        <source>Write the mesh to upload as COLLADA files: NAME.dae and its levels NAME_LOD2, NAME_LOD1, NAME_LOD0, the physics shape NAME_PHYS and the face texture NAME.png. In the viewer&apos;s uploader, load each level from its file and the physics from NAME_PHYS.dae.</source>
        <translation>Das Mesh zum Hochladen als COLLADA-Dateien schreiben: NAME.dae und seine Stufen NAME_LOD2, NAME_LOD1, NAME_LOD0, die Physikform NAME_PHYS und die Oberflächentextur NAME.png. Im Upload-Dialog des Viewers jede Stufe aus ihrer Datei laden und die Physik aus NAME_PHYS.dae.</translation>
    </message>
    <message>
        <source>Export mesh</source>
        <translation>Mesh exportieren</translation>
    </message>
    <message>
        <source>Save the picture as the face texture of the sculpted prim: a PNG that lines up with the relief when it is laid on the prim&apos;s face at repeats 1 and offset 0.</source>
        <translation>Das Bild als Oberflächentextur des Sculpt-Prims speichern: ein PNG, das zum Relief passt, wenn es mit Wiederholung 1 und Versatz 0 auf die Fläche des Prims gelegt wird.</translation>
    </message>
    <message>
        <source>Save face texture</source>
        <translation>Oberflächentextur speichern</translation>
    </message>
    <message>
        <source>What the world builds from this texture or this mesh: its points or triangles, how far they depart from the relief, and what it will cost.</source>
        <translation>Was die Welt aus dieser Textur oder diesem Mesh baut: seine Punkte oder Dreiecke, wie weit sie vom Relief abweichen und was es kosten wird.</translation>
    </message>
    <message>
        <source>In-world figures</source>
        <translation>Zahlen in der Welt</translation>
    </message>
    <message>
        <source>The world builds no shape from this texture: %1.</source>
        <translation>Die Welt baut aus dieser Textur keine Form: %1.</translation>
    </message>
    <message>
        <source>No mesh to upload can be made of this picture: %1.</source>
        <translation>Aus diesem Bild lässt sich kein Mesh zum Hochladen machen: %1.</translation>
    </message>
    <message>
        <source>Making the mesh to upload from the picture...</source>
        <translation>Das Mesh zum Hochladen wird aus dem Bild gemacht...</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>COLLADA mesh (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.dae&quot;.</extracomment>
        <translation>COLLADA-Mesh (%1)</translation>
    </message>
    <message>
        <source>The mesh was not exported: a mesh to upload is written as a .dae file, and &quot;%1&quot; ends otherwise. Export it again under a name ending in .dae.</source>
        <translation>Das Mesh wurde nicht exportiert: Ein Mesh zum Hochladen wird als .dae-Datei geschrieben, und &quot;%1&quot; endet anders. Exportieren Sie es erneut unter einem Namen, der auf .dae endet.</translation>
    </message>
    <message>
        <source>These files of the mesh are there already, and exporting replaces them:
%1

Replace them?</source>
        <translation>Diese Dateien des Meshs gibt es schon, und das Exportieren ersetzt sie:
%1

Ersetzen?</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>Das Mesh wurde nicht exportiert.
%1</translation>
    </message>
    <message>
        <source>Exported %1 with its levels, its physics shape and its face texture beside it. In the viewer&apos;s uploader load each level &quot;from file&quot; and the physics &quot;from file&quot; with %2.</source>
        <translation>%1 exportiert, daneben seine Stufen, seine Physikform und seine Oberflächentextur. Im Upload-Dialog des Viewers jede Stufe &quot;aus Datei&quot; laden und die Physik &quot;aus Datei&quot; mit %2.</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.png&quot;.</extracomment>
        <translation>PNG-Bild (%1)</translation>
    </message>
    <message>
        <source>The face texture was not saved: it is saved as a .png file, and &quot;%1&quot; ends otherwise. Save it again under a name ending in .png.</source>
        <translation>Die Oberflächentextur wurde nicht gespeichert: Sie wird als .png-Datei gespeichert, und &quot;%1&quot; endet anders. Speichern Sie sie erneut unter einem Namen, der auf .png endet.</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>die Oberflächentextur</translation>
    </message>
    <message>
        <source>The face texture was not saved.
%1</source>
        <translation>Die Oberflächentextur wurde nicht gespeichert.
%1</translation>
    </message>
    <message>
        <source>Saved the face texture as %1. Laid on the sculpted prim&apos;s face at repeats 1 and offset 0, it lines up with the relief.</source>
        <translation>Oberflächentextur als %1 gespeichert. Mit Wiederholung 1 und Versatz 0 auf die Fläche des Sculpt-Prims gelegt, passt sie zum Relief.</translation>
    </message>
    <message>
        <source>In-world shape</source>
        <translation>Form in der Welt</translation>
    </message>
</context>
<context>
    <name>veldrake::MainWindow</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of patterns, &quot;*.bmp *.gif ...&quot;.</extracomment>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>24-bit bitmap (%1)</source>
        <extracomment>Save dialog filters; %1 is the pattern of the format&apos;s ending, &quot;*.bmp&quot;.</extracomment>
        <translation>24-Bit-Bitmap (%1)</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <translation>PNG-Bild (%1)</translation>
    </message>
    <message>
        <source>TGA picture (%1)</source>
        <translation>TGA-Bild (%1)</translation>
    </message>
    <message>
        <source>The picture was taken; these dropped files are not pictures and were left out: %1.</source>
        <translation>Das Bild wurde übernommen; diese abgelegten Dateien sind keine Bilder und wurden ausgelassen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The picture was taken; these dropped files are not pictures and were left out: %1 and %n more.</source>
        <translation>
            <numerusform>Das Bild wurde übernommen; diese abgelegten Dateien sind keine Bilder und wurden ausgelassen: %1 und %n weitere.</numerusform>
            <numerusform>Das Bild wurde übernommen; diese abgelegten Dateien sind keine Bilder und wurden ausgelassen: %1 und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Save Texture As</source>
        <translation>Textur speichern unter</translation>
    </message>
    <message>
        <source>The picture on the clipboard cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>Das Bild in der Zwischenablage lässt sich nicht lesen: Es ist beschädigt oder zu groß. Das gezeigte Bild bleibt.</translation>
    </message>
    <message>
        <source>The dropped picture cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>Das abgelegte Bild lässt sich nicht lesen: Es ist beschädigt oder zu groß. Das gezeigte Bild bleibt.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture or a picture file, then press &quot;Paste image =&gt;&quot; again.</source>
        <translation>Die Zwischenablage enthält kein Bild. Kopieren Sie ein Bild oder eine Bilddatei und drücken Sie dann erneut &quot;Bild einfügen =&gt;&quot;.</translation>
    </message>
    <message>
        <source>The texture was not saved.
%1</source>
        <translation>Die Textur wurde nicht gespeichert.
%1</translation>
    </message>
    <message>
        <source>Saved !</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>The texture was not saved: a texture is saved as a .bmp, .png or .tga file, and &quot;%1&quot; ends otherwise. Save it again under one of these endings.</source>
        <translation>Die Textur wurde nicht gespeichert: Eine Textur wird als .bmp-, .png- oder .tga-Datei gespeichert, und &quot;%1&quot; endet anders. Speichern Sie sie erneut mit einer dieser Endungen.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Generate 256 X256</source>
        <translation>256 x 256 erzeugen</translation>
    </message>
    <message>
        <source>Generate 128 X 128</source>
        <translation>128 x 128 erzeugen</translation>
    </message>
    <message>
        <source>Generate 64 X 64</source>
        <translation>64 x 64 erzeugen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Paste image =&gt;</source>
        <translation>Bild einfügen =&gt;</translation>
    </message>
    <message>
        <source>invert</source>
        <translation>umkehren</translation>
    </message>
    <message>
        <source>Save Texture</source>
        <translation>Textur speichern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>Says &quot;Saved !&quot; once the texture is written; point here then to see where.</source>
        <translation>Zeigt &quot;Gespeichert!&quot;, sobald die Textur geschrieben ist; zeigen Sie dann hierher, um zu sehen, wohin.</translation>
    </message>
    <message>
        <source>Take the picture on the clipboard, or a copied picture file, as the picture to convert (Ctrl+V). You can also drop a picture file on the window, or open one (Ctrl+O).</source>
        <translation>Das Bild in der Zwischenablage oder eine kopierte Bilddatei als umzuwandelndes Bild nehmen (Strg+V). Sie können auch eine Bilddatei auf das Fenster ziehen oder eine öffnen (Strg+O).</translation>
    </message>
    <message>
        <source>Tick to turn the relief inside out: dark parts of the picture stand high and light parts sink. Takes effect at the next Generate.</source>
        <translation>Ankreuzen, um das Relief umzustülpen: dunkle Teile des Bildes stehen hoch, helle sinken ein. Wirkt beim nächsten Erzeugen.</translation>
    </message>
    <message>
        <source>Make a 64 x 64 sculpt texture and its relief from the picture. This is the size to upload: Second Life builds at most 33 x 33 points from any sculpt map, so 64 x 64 gives the whole shape and is stored without loss.</source>
        <translation>Eine Sculpt-Textur von 64 x 64 und ihr Relief aus dem Bild machen. Das ist die Größe zum Hochladen: Second Life baut aus jeder Sculpt-Map höchstens 33 x 33 Punkte, daher ergibt 64 x 64 die ganze Form und wird verlustfrei gespeichert.</translation>
    </message>
    <message>
        <source>Make a 128 x 128 sculpt texture and its relief from the picture. Second Life stores maps over 128 x 128 lossy when they are uploaded and reads at most 128 x 128 of a map, but builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>Eine Sculpt-Textur von 128 x 128 und ihr Relief aus dem Bild machen. Second Life speichert Maps über 128 x 128 beim Hochladen verlustbehaftet und liest höchstens 128 x 128 einer Map, baut aber aus jeder Map höchstens 33 x 33 Punkte: 64 x 64 ergibt dieselbe Form, verlustfrei.</translation>
    </message>
    <message>
        <source>Make a 256 x 256 sculpt texture and its relief from the picture, for a finer preview. Second Life stores maps over 128 x 128 lossy when they are uploaded, reads at most 128 x 128 of a map and builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>Eine Sculpt-Textur von 256 x 256 und ihr Relief aus dem Bild machen, für eine feinere Vorschau. Second Life speichert Maps über 128 x 128 beim Hochladen verlustbehaftet, liest höchstens 128 x 128 einer Map und baut aus jeder Map höchstens 33 x 33 Punkte: 64 x 64 ergibt dieselbe Form, verlustfrei.</translation>
    </message>
    <message>
        <source>End VELDRAKE (Ctrl+Q). Nothing is asked: save your texture first.</source>
        <translation>VELDRAKE beenden (Strg+Q). Es wird nichts gefragt: Speichern Sie Ihre Textur vorher.</translation>
    </message>
    <message>
        <source>Picture to convert</source>
        <translation>Umzuwandelndes Bild</translation>
    </message>
    <message>
        <source>Light parts of the picture stand high, dark parts lie deep; the other way round with invert ticked.</source>
        <translation>Helle Teile des Bildes stehen hoch, dunkle liegen tief; umgekehrt, wenn &quot;umkehren&quot; angekreuzt ist.</translation>
    </message>
    <message>
        <source>Height legend: light is high, dark is deep</source>
        <translation>Höhenlegende: hell ist hoch, dunkel ist tief</translation>
    </message>
    <message>
        <source>Any picture will do: its colours are read as grey, from black, the deepest, to white, the highest.</source>
        <translation>Jedes Bild geht: Seine Farben werden als Grau gelesen, von Schwarz, dem tiefsten, bis Weiß, dem höchsten.</translation>
    </message>
    <message>
        <source>The result of the last Generate. Press New (Escape) to go back to the picture.</source>
        <translation>Das Ergebnis des letzten Erzeugens. Drücken Sie &quot;Neu&quot; (Esc), um zum Bild zurückzukehren.</translation>
    </message>
    <message>
        <source>The sculpt texture: red runs across the shape, green up it, blue is the height. Save it and upload it as the sculpt map of a sculpted prim. Right-click it to save it where you choose (Ctrl+Shift+S) or to copy it (Ctrl+C).</source>
        <translation>Die Sculpt-Textur: Rot läuft quer über die Form, Grün an ihr hinauf, Blau ist die Höhe. Speichern Sie sie und laden Sie sie als Sculpt-Map eines Sculpt-Prims hoch. Rechtsklick zum Speichern, wo Sie wollen (Strg+Umschalt+S), oder zum Kopieren (Strg+C).</translation>
    </message>
    <message>
        <source>Sculpt texture</source>
        <translation>Sculpt-Textur</translation>
    </message>
    <message>
        <source>Save the sculpt texture as a 24-bit bitmap named after the date and time, in the folder VELDRAKE was started from (Ctrl+S). To choose the folder, the name and the format, use Save Texture As (Ctrl+Shift+S).</source>
        <translation>Die Sculpt-Textur als 24-Bit-Bitmap speichern, benannt nach Datum und Uhrzeit, im Ordner, aus dem VELDRAKE gestartet wurde (Strg+S). Um Ordner, Namen und Format zu wählen, nehmen Sie &quot;Textur speichern unter&quot; (Strg+Umschalt+S).</translation>
    </message>
    <message>
        <source>The relief as a wireframe. Turn it with the slider below, tilt it with the slider on the right.</source>
        <translation>Das Relief als Drahtgitter. Drehen Sie es mit dem Schieber darunter, kippen Sie es mit dem Schieber rechts.</translation>
    </message>
    <message>
        <source>Relief preview</source>
        <translation>Reliefvorschau</translation>
    </message>
    <message>
        <source>Turn the relief around, 0 to 360 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>Das Relief drehen, 0 bis 360 Grad. Die Pfeiltasten bewegen es um ein Grad, Bild auf und Bild ab um zehn, Pos1 und Ende an das jeweilige Ende.</translation>
    </message>
    <message>
        <source>Turn the view</source>
        <translation>Ansicht drehen</translation>
    </message>
    <message>
        <source>Tilt the view, 0 to 90 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>Die Ansicht kippen, 0 bis 90 Grad. Die Pfeiltasten bewegen sie um ein Grad, Bild auf und Bild ab um zehn, Pos1 und Ende an das jeweilige Ende.</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Ansicht kippen</translation>
    </message>
    <message>
        <source>Back to the picture, to change it or generate again (Escape).</source>
        <translation>Zurück zum Bild, um es zu ändern oder neu zu erzeugen (Esc).</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at %3% to fit. Its grey levels become the heights, read from the whole picture at its own size. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels, %3 the scale shown, in percent (&quot;17&quot;).</extracomment>
        <translation>Das umzuwandelnde Bild: %1 x %2 Pixel, passend gezeigt mit %3 %. Seine Graustufen werden die Höhen, gelesen aus dem ganzen Bild in seiner eigenen Größe. Öffnen Sie eines (Strg+O), fügen Sie eines ein (Strg+V), ziehen Sie eine Bilddatei auf das Fenster oder nennen Sie eines beim Start: veldrake bild.jpg</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at its own size. Its grey levels become the heights. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels.</extracomment>
        <translation>Das umzuwandelnde Bild: %1 x %2 Pixel, in seiner eigenen Größe gezeigt. Seine Graustufen werden die Höhen. Öffnen Sie eines (Strg+O), fügen Sie eines ein (Strg+V), ziehen Sie eine Bilddatei auf das Fenster oder nennen Sie eines beim Start: veldrake bild.jpg</translation>
    </message>
    <message>
        <source>Save Texture As...</source>
        <translation>Textur speichern unter...</translation>
    </message>
    <message>
        <source>Copy Texture</source>
        <translation>Textur kopieren</translation>
    </message>
    <message>
        <source>Show the in-world shape</source>
        <translation>Form in der Welt zeigen</translation>
    </message>
    <message>
        <source>Open picture...</source>
        <translation>Bild öffnen...</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>This tool generates the embossed model and the Second Life sculpties texture from the picture of your choice. Your picture will be interpreted as a grey scale.</source>
        <translation>Dieses Werkzeug erzeugt aus einem Bild Ihrer Wahl das Relief-Modell und die Sculpt-Textur für Second Life. Ihr Bild wird als Graustufen gelesen.</translation>
    </message>
</context>
</TS>
