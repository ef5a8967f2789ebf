#pragma once
// A started window with every outside service replaced: the clock reads a
// fixed time, ending the program and message boxes are only recorded, the
// dialogs answer what the test set and questions are answered as it says,
// and picture files are read through a hook a test may replace; the same
// window working in a folder of its own; and the check of the names a screen
// reader says.

#include "app/commands.h"
#include "app/main_window.h"
#include "files/picture_file.h"
#include "model/model_state.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace veldrake::test {

struct Recorder {
    QDateTime now{QDate(2007, 3, 5), QTime(21, 7, 9)};
    int endCount = 0;
    int exitStatus = -1; // of the last end
    QStringList messages;
    std::vector<bool> busyCursorAtMessage; // whether the wait cursor was up as each message showed
    std::function<Result<QImage>(const QString &)> readPicture = [](const QString &path) { return LoadPicture(path); };

    // The file dialogs: what the builder would pick (empty: cancel), and what
    // each dialog was shown with.
    QString pictureToOpen;
    QString textureToSave;
    QString meshToSave;        // "Export mesh..."
    QString faceTextureToSave; // "Save face texture..."
    struct Asked {
        QString folder; // where the dialog started, or the name it proposed
        QString filter;
    };
    std::vector<Asked> openDialogs;
    std::vector<Asked> saveDialogs;
    std::vector<Asked> meshDialogs;
    std::vector<Asked> faceTextureDialogs;
    // The questions asked, and the answer to give them.
    QStringList questions;
    bool answer = true;

    Services MakeServices()
    {
        return Services{
            [this] { return now; },
            [this](int status) {
                ++endCount;
                exitStatus = status;
            },
            [this](QWidget *, const QString &text) {
                messages << text;
                busyCursorAtMessage.push_back(QGuiApplication::overrideCursor() != nullptr);
            },
            [this](const QString &path) { return readPicture(path); },
            [this](QWidget *, const QString &folder, const QString &filter) {
                openDialogs.push_back({folder, filter});
                return pictureToOpen;
            },
            [this](QWidget *, const QString &proposed, const QString &filters) {
                saveDialogs.push_back({proposed, filters});
                return textureToSave;
            },
            [this](QWidget *, const QString &proposed, const QString &filters) {
                meshDialogs.push_back({proposed, filters});
                return meshToSave;
            },
            [this](QWidget *, const QString &proposed, const QString &filters) {
                faceTextureDialogs.push_back({proposed, filters});
                return faceTextureToSave;
            },
            [this](QWidget *, const QString &question) {
                questions << question;
                return answer;
            },
        };
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { form = StartUp(state, recorder.MakeServices()); }

    ModelState state;
    Recorder recorder;
    std::unique_ptr<MainWindow> form;
};

// A started window whose program then works in a fresh folder of its own,
// where "Save Texture" writes; the former working folder comes back after
// each test.
class WorkingFolderTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
};

// Each of `widgets` has a name a screen reader can say, and no two of them
// share one.
inline void ExpectDistinctAccessibleNames(std::initializer_list<QWidget *> widgets)
{
    QSet<QString> names;
    for (QWidget *w : widgets) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr) << w->objectName().toStdString();
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString() << " has no accessible name";
        EXPECT_FALSE(names.contains(name)) << "two controls are both called " << name.toStdString();
        names.insert(name);
    }
}

} // namespace veldrake::test
