// A main window in a process of its own for the recovery tests: it keeps its
// copy where the program does, starts a new generator, types the subjects'
// names, draws three times (repetition forbidden, ranges 1..5), saves to FILE
// when one is named, and then writes what its window shows as one JSON line,
// followed by "STOPPED". It then waits to be killed.
//
// Usage: kvz_recovery_host [FILE]   (XDG_DATA_HOME and HOME name the data folder)
#include "window/tform1.h"
#include "app/application_identity.h"
#include "recovery/recovery_store.h"
#include "support/recovery_snapshot.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace kvz;
using namespace kvz::testing;

int main(int argc, char *argv[])
{
    setApplicationIdentity();
    QApplication application(argc, argv);
    TForm1 form;
    auto prompts = std::make_unique<testing::ScriptedPrompts>();
    testing::ScriptedPrompts *script = prompts.get();
    form.setPrompts(std::move(prompts));
    form.resize(1200, 760);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    form.startRecovery(recoveryFolder());

    form.MenuItem6Click();   // New
    const char *names[] = {"Matematika", "Fyzika", "Chémia", "Biológia"};
    for (int k = 1; k <= 4; ++k) {
        testing::typeInto(subjectControls(form, k).nameEdit, QString::fromUtf8(names[k - 1]));
        testing::typeInto(subjectControls(form, k).toEdit, QStringLiteral("5"));
    }
    for (int draw = 0; draw < 3; ++draw) {
        QTimer::singleShot(60, &form, [&form] { QTest::mouseClick(control<QPushButton>(form, "Button2"), Qt::LeftButton); });
        QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);
    }
    const QStringList args = application.arguments();
    if (args.size() > 1) {
        script->saveNames << args[1];
        form.UlozAkoKVZClick();
    }
    std::printf("%s\nSTOPPED\n", testing::controlSnapshot(form).constData());
    std::fflush(stdout);
    return application.exec();
}
