// Save: the generator of the main window into a generator file.
#include "app/tform1.h"

#include "app/date_time_text.h"
#include "app/ui_texts.h"
#include "files/file_texts.h"
#include "files/generator_file.h"
#include "files/input_hold.h"
#include "files/kvz_file_name.h"
#include "files/record_codec.h"
#include "files/record_from_window.h"
#include "files/record_layout.h"

#include <QDateTime>
#include <QLineEdit>

using namespace kvz;

namespace {

QString whatSaveLeft(FileLeftOnDisk left)
{
    switch (left) {
    case FileLeftOnDisk::Nothing:
        return text::kSaveLeftNothing;
    case FileLeftOnDisk::Unchanged:
        return text::kSaveLeftUnchanged;
    case FileLeftOnDisk::MaybeDamaged:
        return text::kSaveLeftDamaged;
    }
    return {};
}

} // namespace

void TForm1::UlozAkoKVZClick()
{
    if (!mayRun(Command::Save))
        return;
    UlozitAkoKVZ(MENOSUBORUKVZ);
}

SaveOutcome TForm1::UlozitAkoKVZ(QString &fileName)
{
    if (!m_state.OPEN)
        return SaveOutcome::NothingOpen;

    // A history longer than the file holds is refused before anything else
    // happens, so that neither a file nor the remembered name changes.
    TGeneratorRecord record = generatorRecord();
    if (const auto k = firstOverflowingSubject(record)) {
        prompts().warning(this, text::kHistoryTooLong.arg(text::romanNumeral(*k), subject(*k).nameEdit->text())
                                    .arg(record_layout::kHistorySlots));
        return SaveOutcome::Failed;
    }

    const QString chosen = prompts().saveFileName(this, fileName.isEmpty() ? text::kDefaultFileName : fileName);
    if (chosen.isEmpty())
        return SaveOutcome::Cancelled;
    // Until the file is written, the window names the file that holds the generator.
    const QString previousName = fileName;
    const QString previousTitle = windowTitle();
    fileName = withKvzExtension(chosen);
    setWindowTitle(text::kTitlePrefix + fileName);
    setStatusText(2, text::kStatusSaving);

    const QDateTime moment = QDateTime::currentDateTime();
    stampSaveMoment(record, moment);
    const FileWriteResult written = writeGeneratorFile(fileName, encodeRecord(record).bytes);
    if (!written.ok) {
        const QString failedName = fileName;
        fileName = previousName;
        setWindowTitle(previousTitle);
        setStatusText(2, text::kStatusSaveFailed);
        prompts().error(this, text::kSaveFailed.arg(failedName, written.reason, whatSaveLeft(written.left)));
        return SaveOutcome::Failed;
    }

    InputHold hold(m_fileBusy);
    CAKAJ(200);
    setStatusText(1, QString());
    setStatusText(2, text::kStatusWritten);
    CAKAJ(300);
    setStatusText(1, text::kSavedPrefix + dateDashTimeText(moment));
    keepForRecovery();   // the copy names the file from now on
    return SaveOutcome::Written;
}
