#pragma once
// The window in the builder's language: the translation chosen by the
// system's list of preferred languages, looked for beside the program as it
// is installed or built. English, the language of the source texts, loads
// nothing. Only the window loads a translation; the batch command's
// messages stay English for the scripts that read them.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace veldrake {

// The folders the window's .qm files are looked for in, first found first:
// a translations folder beside the program (Windows), the shared data folder
// of the prefix it is installed in or built in (bin/../share/veldrake/
// translations) and a macOS bundle's resources.
[[nodiscard]] QStringList TranslationFolders(const QString &programFolder);

// The language of the builder's list that the window has a translation of in
// one of the folders, as the .qm file names it ("de", "pt_BR"), or an empty
// text for English: the list is read in order, and English or the end of the
// list stops it. A region falls back to its language ("de-AT" to "de").
[[nodiscard]] QString ChosenLanguage(const QStringList &uiLanguages, const QStringList &folders);

// The translations installed into the application for as long as they live:
// the window's own, and Qt's for the standard dialogs and buttons when they
// are found (Debian's qt6-translations-l10n, or beside the program).
class InterfaceLanguage {
public:
    InterfaceLanguage(const QStringList &uiLanguages, const QStringList &folders);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // The language loaded, empty for English.
    [[nodiscard]] const QString &Language() const { return language_; }

private:
    QString language_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace veldrake
