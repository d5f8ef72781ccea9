#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Regional settings with the comma as decimal separator, as most users have.
    qunsetenv("LC_ALL");
    qunsetenv("LC_NUMERIC");
    qputenv("LANG", "pt_BR.UTF-8");
    QApplication application(argc, argv);
    // The windows' remembered places go to a folder of this run alone: not
    // the user's settings, and not those of the tests running beside it.
    const QTemporaryDir preferencias;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferencias.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
