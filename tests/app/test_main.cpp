#include "app/remembered_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace {

// Every test starts with nothing remembered, as on a first run, whatever an
// earlier test left behind.
class ForgetTheSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { QSettings().clear(); }
};

} // namespace

int main(int argc, char *argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    // The settings the window remembers go to a folder of the test run's own,
    // never to the builder's.
    QCoreApplication::setOrganizationName(QString::fromLatin1(veldrake::kOrganisationName));
    QCoreApplication::setApplicationName(QStringLiteral("VELDRAKE tests"));
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
#ifdef Q_OS_WIN
    // There the native store is the registry, which no path moves: one key
    // for every test run at once, the builder's beside it. A file in the
    // run's own folder instead, as elsewhere.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetTheSettings);
    return RUN_ALL_TESTS();
}
