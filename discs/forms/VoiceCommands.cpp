/*
 * Carries out the voice viewer's commands on rows handed in by the caller. Playback and WAVE
 * making both go through writePhrase, which fetches a phrase from the disc at DiscPath and writes
 * it to a file; the export walks the disc itself. DiscPath must therefore be set before these
 * commands run, whereas the clipboard copy needs only the rows.
 */
#include "discs/forms/VoiceCommands.h"

#include "core/ExchangeExport.h"

#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/Sjis.h"
#include "discs/VoiceDisc.h"
#include "discs/forms/WavePlayer.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
const QString kWaveFailed = QStringLiteral("WAVEﾌｧｲﾙの作成に失敗しました。");
}

VoiceCommands::VoiceCommands(QWidget* owner, classCommDlg* dialog)
    : QObject(owner), owner_(owner), ownDialog_(owner), dialog_(dialog ? dialog : &ownDialog_)
{
}

QString VoiceCommands::DiscPathFromSettings()
{
    return Discs::DiscPathFrom(General::GetSetting(QStringLiteral("OverDrive0"), QStringLiteral("C:")));
}

QString VoiceCommands::TempWavePath() { return Paths::Resolve(Paths::AppPath(), QStringLiteral("Temp.wav")); }

WavePlayer* VoiceCommands::player()
{
    // Made once and connected once, so that done closes the player a single time for each sound.
    if (!player_) {
        player_ = CreateWavePlayer(this);
        connect(player_, &WavePlayer::done, this, &VoiceCommands::MMControl1_Done);
    }
    return player_;
}

void VoiceCommands::MMControl1_Done()
{
    if (player_)
        player_->close();
}

bool VoiceCommands::writePhrase(const QStringList& row, const QString& path)
{
    QByteArray phrase;
    // The file is written only if the phrase could be fetched; SafeFile::Write reports success as
    // 0.
    return Discs::VoicePhrase(DiscPath, row, &phrase) && SafeFile::Write(path, phrase) == 0;
}

void VoiceCommands::Play(int visibleRows, const QVector<QStringList>& selected)
{
    if (visibleRows == 0) {
        MsgBox(QStringLiteral("再生するデータを選択してください。"), Vb::Exclamation);
        return;
    }
    // With visible rows but an empty selection the loop does nothing and no message appears.
    for (const QStringList& row : selected) {
        if (General::GetSetting(QStringLiteral("OthCheck1"), QStringLiteral("0")) != QLatin1String("1")) {
            MsgBox(QStringLiteral("WAVEｵｰﾃﾞｨｵの再生環境がありません。\r環境設定を確認してください。"), Vb::Exclamation);
            continue;
        }
        // The device lets go of Temp.wav before it is written again.
        WavePlayer* p = player();
        p->close();
        const QString temp = TempWavePath();
        if (!writePhrase(row, temp)) {
            MsgBox(kWaveFailed, Vb::Critical);
            return;
        }
        p->open(temp);
        p->rewind();
        p->play();
    }
}

void VoiceCommands::MakeWaveFiles(int visibleRows, const QVector<QStringList>& selected)
{
    if (visibleRows == 0) {
        MsgBox(QStringLiteral("作成するデータを選択してください。"), Vb::Exclamation);
        return;
    }
    const QString folder = Paths::AppPath();
    for (const QStringList& row : selected) {
        // A disc text names the file: only a plain name of no file of ours.
        const QString name = row.value(Discs::VoiceColWave);
        // The name is tested before anything is written. The first failure ends the run, and files
        // made for earlier rows stay.
        if (!Discs::IsSafeWaveName(name, folder) || !writePhrase(row, Paths::Resolve(folder, name))) {
            MsgBox(kWaveFailed, Vb::Critical);
            return;
        }
    }
}

void VoiceCommands::ExportCsv(const Discs::Pump& pump)
{
    const QString path = dialog_->ShowCsvSave(QStringLiteral("HoliE.csv"));
    if (path.isEmpty())
        return;
    QByteArray csv;
    const Discs::DiscError e = Discs::VoiceCsvBytes(DiscPath, &csv, pump);
    if (e.kind == Discs::DiscError::Stopped)
        return;  // the window is closing: nothing is written
    // A walk that fails leaves the chosen file unwritten; the part already gathered in csv is
    // dropped.
    if (!e.ok()) {
        General::ShowExportFailure(path);
        return;
    }
    if (!General::WriteExportFile(path, csv))
        return;
    MsgBox(QStringLiteral("「変身具's BOX」のCSVﾌｧｲﾙが作成されました。\rFileName:") + path, Vb::Information);
}

QString VoiceCommands::ClipboardText(const QVector<QStringList>& selected)
{
    QString text;
    // Cells past VoiceColumnCount are left out. The rest are joined without quoting, so the cells
    // "A" and "B" give "A,B" and a line end, also after the last row.
    for (const QStringList& row : selected)
        text += row.mid(0, Discs::VoiceColumnCount).join(QLatin1Char(',')) + QStringLiteral("\r\n");
    return text;
}

void VoiceCommands::ClipCopy(int visibleRows, const QVector<QStringList>& selected)
{
    // Cleared before the row count is tested, so the old contents are gone even when only the
    // message is shown.
    QGuiApplication::clipboard()->clear();
    if (visibleRows == 0) {
        MsgBox(QStringLiteral("コピーするデータを選択してください。"), Vb::Exclamation);
        return;
    }
    QGuiApplication::clipboard()->setText(ClipboardText(selected));
}
