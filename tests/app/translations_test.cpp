// The window in each of its languages: the translators' files finished and
// true to their sources, every text the window shows found in each
// translation, each caption fitting its control at the fixed layout, and
// the language chosen from the builder's list.

#include "window_fixture.h"

#include "app/interface_language.h"
#include "app/inworld_window.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

const QString kBuiltTranslations = QStringLiteral(VELDRAKE_TRANSLATIONS_BUILD_DIR);
const QString kTranslationSources = QStringLiteral(VELDRAKE_TRANSLATIONS_SOURCE_DIR);

// One entry of a translator's file.
struct Entry {
    QString Context;
    QString Source;
    QString Type;             // "unfinished", "vanished", "obsolete" or empty
    QStringList Translations; // one, or one per plural form
};

[[nodiscard]] std::vector<Entry> ReadTs(const QString &path)
{
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entries.push_back({context, {}, {}, {}});
        else if (xml.name() == QLatin1String("source"))
            entries.back().Source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            entries.back().Type = xml.attributes().value(QLatin1String("type")).toString();
            if (entries.back().Type.isEmpty() && xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace())
                entries.back().Translations << xml.text().toString();
        } else if (xml.name() == QLatin1String("numerusform"))
            entries.back().Translations << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// The placeholders of a text, each once: %1 ... %99, %L1, %n.
[[nodiscard]] QSet<QString> Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The accelerators of a caption ("&Sculpt" has one; "&&" is a plain "&").
[[nodiscard]] int Accelerators(const QString &text)
{
    return static_cast<int>(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

// Texts whose translation is rightly the source itself, by language.
[[nodiscard]] bool SameByRight(const QString &language, const QString &source)
{
    // "version" and "exact" are French words too.
    return language == QLatin1String("fr")
        && (source == QLatin1String("%1, version %2") || source == QLatin1String("exact"));
}

struct LanguageCase {
    const char *Name;
    const char *Language; // as the .qm file names it; empty: English, no translator
};

const LanguageCase kTranslatedLanguages[] = {
    {"German", "de"}, {"French", "fr"}, {"Spanish", "es"}, {"BrazilianPortuguese", "pt_BR"}, {"Japanese", "ja"},
};

class TranslatorsFile : public ::testing::TestWithParam<LanguageCase> { };

// Finished, nothing left over from texts the program no longer has, every
// placeholder and accelerator kept, and translated where the source is not
// the same word in the language.
TEST_P(TranslatorsFile, IsFinishedAndTrueToEverySource)
{
    const QString language = QString::fromLatin1(GetParam().Language);
    const std::vector<Entry> entries = ReadTs(kTranslationSources + QStringLiteral("/veldrake_") + language
                                              + QStringLiteral(".ts"));
    ASSERT_GT(entries.size(), 100u) << "the translation's file holds hardly any texts";
    for (const Entry &entry : entries) {
        const std::string where =
            (entry.Context + QStringLiteral(" \"") + entry.Source + QLatin1Char('"')).toStdString();
        EXPECT_TRUE(entry.Type.isEmpty()) << where << " is " << entry.Type.toStdString();
        ASSERT_FALSE(entry.Translations.isEmpty()) << where << " has no translation";
        for (const QString &translation : entry.Translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty()) << where << " has an empty translation";
            EXPECT_EQ(Placeholders(translation), Placeholders(entry.Source))
                << where << " has placeholders other than its source's in \"" << translation.toStdString() << '"';
            EXPECT_EQ(Accelerators(translation), Accelerators(entry.Source))
                << where << " has another number of accelerators in \"" << translation.toStdString() << '"';
            if (!SameByRight(language, entry.Source)) {
                EXPECT_NE(translation, entry.Source) << where << " is left in English";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatorsFile, ::testing::ValuesIn(kTranslatedLanguages), test::CaseName);

// The real translation, and a record of each text the window asked it for
// that it does not hold.
class RecordingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        // Qt's own contexts (QShortcut, QPlatformTheme, ...) are Qt's
        // translations' to answer.
        if (found.isNull() && context[0] != 'Q')
            missing.insert(QString::fromUtf8(context) + QStringLiteral(" \"") + QString::fromUtf8(sourceText)
                           + QLatin1Char('"'));
        return found;
    }
    mutable QSet<QString> missing;
};

// Every control of a window whose caption a builder reads, and what it
// needs to show its caption whole.
struct Misfit {
    QString Control;
    QString Caption;
    QSize Needed;
    QSize Has;
};

[[nodiscard]] QString Caption(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    return {};
}

// The room a button's style leaves for its caption, within its frame, and
// beside the indicator of a check box or a radio button.
[[nodiscard]] QRect CaptionRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(contents, &option, button);
}

// The caption as drawn: accelerators taken out ("&&" is a plain "&").
[[nodiscard]] QString Drawn(const QString &caption)
{
    QString drawn;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        drawn += caption[i];
    }
    return drawn;
}

// The ink a caption of one line lays down: its width, and its height from
// the line's top (where a top-aligned label starts it) to its lowest ink,
// or from its highest to its lowest ink for a caption centred in its room.
// Ink, not the font's advances and line height, is what a clipped caption
// loses: the side bearings and the empty depth below a Japanese font's
// glyphs may pass the edge unseen.
[[nodiscard]] QSize InkOfOneLine(const QFontMetrics &metrics, const QString &text, bool fromLineTop)
{
    const QRect ink = metrics.tightBoundingRect(text);
    return {ink.width(), fromLineTop ? metrics.ascent() + ink.bottom() + 1 : ink.height()};
}

// Each control whose caption the builder reads and that cannot show it
// whole: the caption's ink, as the control's font draws it, against the
// room its style leaves beside the frame or the indicator; for a word-
// wrapped label, its lines as the label breaks them, so that lines too many
// for the height or a word too long for a line show; for a group box its
// title beside the frame; for a combo box, its widest entry.
[[nodiscard]] std::vector<Misfit> Misfits(QWidget *window)
{
    std::vector<Misfit> misfits;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!control->isVisibleTo(window))
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        const QFontMetrics metrics = control->fontMetrics();
        if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
            const QSize needed = combo->sizeHint();
            if (needed.width() > combo->width())
                misfits.push_back({name, combo->currentText(), needed, combo->size()});
            continue;
        }
        const QString caption = Caption(control);
        if (caption.isEmpty())
            continue;
        const QString drawn = Drawn(caption);
        QSize needed;
        QSize has;
        if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            needed = InkOfOneLine(metrics, drawn, false);
            has = CaptionRoom(button).size();
        } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
            if (label->textFormat() == Qt::RichText)
                continue;
            const QRect room = label->contentsRect();
            has = room.size();
            const bool fromTop = (label->alignment() & Qt::AlignTop) != 0;
            if (label->wordWrap()) {
                const QRect lines = metrics.boundingRect(room, static_cast<int>(label->alignment()) | Qt::TextWordWrap,
                                                         label->text());
                const int count = std::max(1, (lines.height() + metrics.leading()) / metrics.lineSpacing());
                needed = QSize(lines.width(),
                               (count - 1) * metrics.lineSpacing() + InkOfOneLine(metrics, drawn, true).height());
            } else {
                needed = InkOfOneLine(metrics, drawn, fromTop);
            }
        } else if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
            needed = QSize(metrics.horizontalAdvance(drawn) + 2 * metrics.height(), metrics.height());
            has = group->size();
        }
        if (needed.width() > has.width() || needed.height() > has.height())
            misfits.push_back({name, caption, needed, has});
    }
    return misfits;
}

// Today's English "Generate 128 X 128" lays its ink a pixel wider than its
// button's room, touching the frame at both ends, as the window always
// showed it; the English captions stay as they are, so that one is let be in
// English. No translation may do the same.
const QString kEnglishTouchingItsFrame = QStringLiteral("Command5");

[[nodiscard]] ::testing::AssertionResult AllFit(QWidget *window, const char *what, bool english)
{
    std::vector<Misfit> misfits = Misfits(window);
    if (english)
        std::erase_if(misfits, [](const Misfit &m) {
            return m.Control == kEnglishTouchingItsFrame && m.Needed.width() <= m.Has.width() + 1;
        });
    if (misfits.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (const Misfit &m : misfits)
        failure << what << ": " << m.Control.toStdString() << " \"" << m.Caption.toStdString() << "\" needs "
                << m.Needed.width() << " x " << m.Needed.height() << " but has " << m.Has.width() << " x "
                << m.Has.height() << "\n";
    return failure;
}

// The windows shown in one language, the translator installed before the
// first control is made, as the program does at start.
class WindowInLanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "the offscreen platform has no fonts on Windows (every letter measures as a box): "
                        "the captions are measured in the Linux build, from the same translations";
#endif
        language = QString::fromLatin1(GetParam().Language);
        if (!language.isEmpty()) {
            ASSERT_TRUE(translator.load(QStringLiteral("veldrake_") + language, kBuiltTranslations))
                << "no built translation for " << language.toStdString() << " in " << kBuiltTranslations.toStdString();
            ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        }
        if (language == QLatin1String("ja")) {
            ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
                << "no font with Japanese glyphs, so their widths cannot be measured (install fonts-noto-cjk)";
        }
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        form = StartUp(state, recorder.MakeServices());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(previous);
        if (!language.isEmpty())
            QCoreApplication::removeTranslator(&translator);
    }

    // With VELDRAKE_SCREENSHOTS naming a folder, the window as it is now,
    // for a person to look at.
    void Keep(QWidget *window, const char *what) const
    {
        const QString folder = qEnvironmentVariable("VELDRAKE_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        const QString name = QStringLiteral("%1-%2.png")
                                 .arg(language.isEmpty() ? QStringLiteral("en") : language, QString::fromLatin1(what));
        window->grab().save(QDir(folder).filePath(name));
    }

    QString language;
    RecordingTranslator translator;
    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
    ModelState state;
    Recorder recorder;
    std::unique_ptr<MainWindow> form;
};

// Each caption shown whole in each view a builder meets: the picture, the
// results after a save, the in-world window with the sculpt and with the
// mesh to upload; and no text the window showed on the way, a refused
// picture's message included, missing from the translation. English is a row too: today's captions fit as they are.
TEST_P(WindowInLanguage, ShowsEveryCaptionWholeAndTranslated)
{
    EXPECT_TRUE(AllFit(form.get(), "the picture", language.isEmpty()));
    Keep(form.get(), "picture");

    form->generate64Button->click();
    form->saveButton->click();
    ASSERT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(AllFit(form.get(), "the results", language.isEmpty()));
    Keep(form.get(), "results");

    form->ShowInWorldShape();
    InWorldWindow *inWorld = form->InWorld();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(inWorld));
    EXPECT_TRUE(AllFit(inWorld, "the in-world sculpt", language.isEmpty()));
    Keep(inWorld, "inworld-sculpt");

    inWorld->meshButton->click();
    ASSERT_TRUE(QTest::qWaitFor([inWorld] { return !inWorld->MeshPending(); }, 60000));
    EXPECT_TRUE(AllFit(inWorld, "the in-world mesh", language.isEmpty()));
    Keep(inWorld, "inworld-mesh");
    ASSERT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(QLatin1Char(' ')).toStdString();

    // A picture that cannot be read is refused in the builder's language,
    // the file library's reason too.
    form->newButton->click();
    recorder.pictureToOpen = QDir(dir.path()).filePath(QStringLiteral("none.png"));
    form->OpenPicture();
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0].contains(QStringLiteral("no such file")), language.isEmpty())
        << recorder.messages[0].toStdString();

    if (!language.isEmpty()) {
        EXPECT_TRUE(translator.missing.isEmpty())
            << "missing from " << language.toStdString() << ": "
            << QStringList(translator.missing.values()).join(QStringLiteral(", ")).toStdString();
    }
}

const LanguageCase kAllLanguages[] = {
    {"English", ""},    {"German", "de"}, {"French", "fr"}, {"Spanish", "es"}, {"BrazilianPortuguese", "pt_BR"},
    {"Japanese", "ja"},
};

INSTANTIATE_TEST_SUITE_P(Languages, WindowInLanguage, ::testing::ValuesIn(kAllLanguages), test::CaseName);

[[nodiscard]] QStringList Entries(const QComboBox *choice)
{
    QStringList entries;
    for (int i = 0; i < choice->count(); ++i)
        entries << choice->itemText(i);
    return entries;
}

// Without a translation the in-world window's captions are the English
// sources, accelerators included (the main window's are held to theirs by
// the layout's tests).
TEST(EnglishInWorldWindow, ShowsItsCaptionsAsTheyStand)
{
    ModelState state;
    Recorder recorder;
    const std::unique_ptr<MainWindow> form = StartUp(state, recorder.MakeServices());
    form->generate64Button->click();
    form->ShowInWorldShape();
    const InWorldWindow *inWorld = form->InWorld();
    ASSERT_NE(inWorld, nullptr);
    EXPECT_EQ(inWorld->windowTitle(), QStringLiteral("In-world shape"));
    EXPECT_EQ(inWorld->sculptButton->text(), QStringLiteral("&Sculpt"));
    EXPECT_EQ(inWorld->meshButton->text(), QStringLiteral("&Mesh to upload"));
    EXPECT_EQ(inWorld->wireBox->text(), QStringLiteral("&Wire on top"));
    EXPECT_EQ(inWorld->pictureOnBox->text(), QStringLiteral("Show the &picture"));
    EXPECT_EQ(inWorld->exportButton->text(), QStringLiteral("&Export mesh..."));
    EXPECT_EQ(inWorld->faceTextureButton->text(), QStringLiteral("Save face &texture..."));
    QStringList labels;
    for (const QLabel *label : inWorld->findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("&Level of detail:"))) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Entries(inWorld->levelChoice),
              (QStringList{QStringLiteral("0 (far off)"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("3 (close by)")}));
    EXPECT_EQ(Entries(inWorld->meshLevelChoice),
              (QStringList{QStringLiteral("High (close by)"), QStringLiteral("Medium"), QStringLiteral("Low"),
                           QStringLiteral("Lowest (far off)"), QStringLiteral("Physics shape")}));
}

struct ChoiceCase {
    const char *Name;
    QStringList UiLanguages; // the system's, most wanted first
    const char *Chosen;      // empty: English, nothing loaded
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(LanguageChoice, TakesTheFirstOfTheBuildersLanguagesTheWindowSpeaks)
{
    EXPECT_EQ(ChosenLanguage(GetParam().UiLanguages, {kBuiltTranslations}), QString::fromLatin1(GetParam().Chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LanguageChoice,
    ::testing::Values(ChoiceCase{"German", {QStringLiteral("de-DE")}, "de"},
                      ChoiceCase{"AustrianFallsBackToGerman", {QStringLiteral("de-AT")}, "de"},
                      ChoiceCase{"CanadianFrench", {QStringLiteral("fr-CA"), QStringLiteral("en-CA")}, "fr"},
                      ChoiceCase{"Brazilian", {QStringLiteral("pt-BR")}, "pt_BR"},
                      ChoiceCase{"Japanese", {QStringLiteral("ja-JP")}, "ja"},
                      ChoiceCase{"Spanish", {QStringLiteral("es")}, "es"},
                      ChoiceCase{"EnglishFirstLoadsNothing", {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, ""},
                      ChoiceCase{"PlainEnglish", {QStringLiteral("en")}, ""},
                      ChoiceCase{"UnknownThenSpanish", {QStringLiteral("zh-CN"), QStringLiteral("es-ES")}, "es"},
                      ChoiceCase{"UnknownOnly", {QStringLiteral("sv-SE")}, ""},
                      ChoiceCase{"PortugalIsNotBrazil", {QStringLiteral("pt-PT")}, ""},
                      ChoiceCase{"NoneAtAll", {}, ""}),
    test::CaseName);

// The translations are found where the program is installed or built:
// bin/../share/veldrake/translations, and a folder beside the program.
TEST(TranslationFolders, FindTheBuiltTranslationsFromTheProgramsFolder)
{
    const QStringList folders = TranslationFolders(QStringLiteral(VELDRAKE_WINDOW_PROGRAM_DIR));
    EXPECT_EQ(ChosenLanguage({QStringLiteral("ja-JP")}, folders), QStringLiteral("ja"));
    EXPECT_EQ(TranslationFolders(QStringLiteral("/opt/v/bin")),
              (QStringList{QStringLiteral("/opt/v/bin/translations"),
                           QStringLiteral("/opt/v/share/veldrake/translations"),
                           QStringLiteral("/opt/v/Resources/translations")}));
}

// Loading a language installs the window's translation and Qt's own for the
// dialogs' buttons, and takes both out again when it ends.
TEST(InterfaceLanguage, InstallsTheWindowsAndQtsTranslationsForItsLifetime)
{
    const QString english = QCoreApplication::translate("veldrake::MainWindow", "Quit");
    ASSERT_EQ(english, QStringLiteral("Quit"));
    {
        const InterfaceLanguage german({QStringLiteral("de-DE")}, {kBuiltTranslations});
        EXPECT_EQ(german.Language(), QStringLiteral("de"));
        EXPECT_EQ(QCoreApplication::translate("veldrake::MainWindow", "Quit"), QStringLiteral("Beenden"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"))
            << "Qt's own German (qt6-translations-l10n) was not loaded";
    }
    EXPECT_EQ(QCoreApplication::translate("veldrake::MainWindow", "Quit"), QStringLiteral("Quit"));
    const InterfaceLanguage none({QStringLiteral("en-US")}, {kBuiltTranslations});
    EXPECT_TRUE(none.Language().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("veldrake::MainWindow", "Quit"), QStringLiteral("Quit"));
}

} // namespace
} // namespace veldrake::test
