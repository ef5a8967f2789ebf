#pragma once
// A started window with every outside service replaced: the clock reads a
// fixed time, ending the program and message boxes are only recorded, and
// picture files are read through a hook a test may replace.

#include "app/commands.h"
#include "app/main_window.h"
#include "files/texture_file.h"
#include "model/model_state.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <memory>
#include <vector>

namespace veldrake::test {

struct Recorder {
    QDateTime now{QDate(2007, 3, 5), QTime(21, 7, 9)};
    int endCount = 0;
    int exitStatus = -1; // of the last end
    QStringList messages;
    std::vector<bool> busyCursorAtMessage; // whether the wait cursor was up as each message showed
    std::function<PictureLoad(const QString &)> readPicture = [](const QString &path) { return LoadPicture(path); };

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

} // namespace veldrake::test
