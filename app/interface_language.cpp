/*
 * Picks one interface language from the user's ordered list and keeps its translations installed
 * for the lifetime of an InterfaceLanguage object. The choice rests on which window catalogues
 * exist in the given folders; an empty choice installs nothing and leaves the texts as written in
 * the source. Otherwise the window's catalogue is loaded first, then Qt's own for the same
 * language.
 */
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace veldrake {
namespace {

const QString kWindowCatalogue = QStringLiteral("veldrake_");
const QString kQtCatalogue = QStringLiteral("qtbase_");

[[nodiscard]] QString CatalogueFile(const QString &folder, const QString &catalogue, const QString &language)
{
    return QDir(folder).filePath(catalogue + language + QStringLiteral(".qm"));
}

// The names a language of the list may be found under, the most particular
// first: "pt-BR" as "pt_BR", then "pt".
[[nodiscard]] QStringList FileLanguages(const QString &uiLanguage)
{
    QStringList parts = QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    QStringList names;
    while (!parts.isEmpty()) {
        names << parts.join(QLatin1Char('_'));
        parts.removeLast();
    }
    return names;
}

} // namespace

QStringList TranslationFolders(const QString &programFolder)
{
    // The order is the search order. From "/opt/v/bin" the second entry becomes
    // "/opt/v/share/veldrake/translations", as cleanPath folds the "..".
    const QDir program(programFolder);
    return {QDir::cleanPath(program.filePath(QStringLiteral("translations"))),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/veldrake/translations"))),
            QDir::cleanPath(program.filePath(QStringLiteral("../Resources/translations")))};
}

QString ChosenLanguage(const QStringList &uiLanguages, const QStringList &folders)
{
    for (const QString &uiLanguage : uiLanguages) {
        const QStringList names = FileLanguages(uiLanguage);
        // The last name is the bare language, so "en-GB" stops here as "en" does. English ends the
        // search, even with a later entry that has a catalogue: "en-GB", "de" gives no
        // translation.
        if (names.isEmpty() || names.last().compare(QLatin1String("en"), Qt::CaseInsensitive) == 0
            || names.last() == QLatin1String("C"))
            return {};
        // Names go outside folders, so "pt_BR" in the last folder still wins over "pt" in the
        // first.
        for (const QString &name : names)
            for (const QString &folder : folders)
                if (QFileInfo::exists(CatalogueFile(folder, kWindowCatalogue, name)))
                    return name;
    }
    return {};
}

InterfaceLanguage::InterfaceLanguage(const QStringList &uiLanguages, const QStringList &folders)
    : language_(ChosenLanguage(uiLanguages, folders))
{
    if (language_.isEmpty())
        return;
    const auto install = [this](const QString &file) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
            return false;
        // Qt does not take ownership of an installed translator, so it must be kept here; one that
        // fails is freed on return.
        installed_.push_back(std::move(translator));
        return true;
    };
    for (const QString &folder : folders)
        if (install(CatalogueFile(folder, kWindowCatalogue, language_)))
            break;
    // Qt's own, beside the program first (as a Windows folder holds them),
    // then where this Qt keeps them.
    QStringList qtFolders = folders;
    qtFolders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Here each folder is tried under all names before the next. Finding none leaves the window's
    // catalogue in place.
    for (const QString &folder : qtFolders)
        for (const QString &name : FileLanguages(language_))
            if (install(CatalogueFile(folder, kQtCatalogue, name)))
                return;
}

InterfaceLanguage::~InterfaceLanguage()
{
    for (const std::unique_ptr<QTranslator> &translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace veldrake
