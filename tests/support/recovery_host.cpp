// A main window in a process of its own for the recovery tests: it keeps its
// copy in FOLDER, starts a new generator, types the subjects'
// names, sets a class list of four, draws three times (repetition forbidden, ranges 1..5), saves to FILE
// when one is named, and then writes what its window shows as one JSON line,
// followed by "STOPPED". It then waits to be killed.
//
// Usage: kvz_recovery_host FOLDER [FILE]
// With KVZ_HOST_JOURNAL set, the window journals its draws, keeping the
// journals of generators not saved yet in the folder it names.
// FOLDER is named, not found: on Windows the data folder is the user's
// AppData whatever the environment says.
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
    const QStringList args = application.arguments();
    if (args.size() < 2)
        return 2;
    if (qEnvironmentVariableIsSet("KVZ_HOST_JOURNAL"))
        form.startJournal(qEnvironmentVariable("KVZ_HOST_JOURNAL"));
    form.startRecovery(args[1]);

    form.MenuItem6Click();   // New
    const char *names[] = {"Matematika", "Fyzika", "Chémia", "Biológia"};
    for (int k = 1; k <= 4; ++k) {
        testing::typeInto(subjectControls(form, k).nameEdit, QString::fromUtf8(names[k - 1]));
        testing::typeInto(subjectControls(form, k).toEdit, QStringLiteral("5"));
    }
    script->classLists.enqueue([](QStringList &names) {
        names = {QStringLiteral("Ana"), QStringLiteral("Boris"), QStringLiteral("Cyril"), QStringLiteral("Dana")};
        return true;
    });
    form.classListClick();
    for (int draw = 0; draw < 3; ++draw) {
        QTimer::singleShot(60, &form, [&form] { QTest::mouseClick(control<QPushButton>(form, "Button2"), Qt::LeftButton); });
        QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);
    }
    if (args.size() > 2) {
        script->saveNames << args[2];
        form.UlozAkoKVZClick();
    }
    std::printf("%s\nSTOPPED\n", testing::controlSnapshot(form).constData());
    std::fflush(stdout);
    return application.exec();
}
