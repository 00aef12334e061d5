// The guidance-voice viewer's commands that work on rows: playback, WAVE
// file making, the CSV export and the clipboard copy. The viewer hands in
// the row count of its visible list and the selected rows in list order.
#pragma once

#include "core/forms/classCommDlg.h"
#include "discs/DiscWalk.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class WavePlayer;

class VoiceCommands : public QObject {
    Q_OBJECT

public:
    // dialog: the window's file dialog (its own one when none is given).
    explicit VoiceCommands(QWidget* owner, classCommDlg* dialog = nullptr);

    // The disc folder: the read command sets it from OverDrive0.
    QString DiscPath;
    static QString DiscPathFromSettings();

    // The full path of Temp.wav in the program folder.
    static QString TempWavePath();

    // ｶﾞｲﾀﾞﾝｽの再生: each selected row in turn is written to Temp.wav and
    // played (the player is closed first, so that it lets go of the file).
    void Play(int visibleRows, const QVector<QStringList>& selected);
    // WAVEﾌｧｲﾙの作成: each selected row's phrase into the program folder
    // under its WAVE name.
    void MakeWaveFiles(int visibleRows, const QVector<QStringList>& selected);
    // CSV形式でｴｸｽﾎﾟｰﾄ: asks for the file, walks the disc again and writes
    // every phrase. pump runs once per record.
    void ExportCsv(const Discs::Pump& pump = {});
    // ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ.
    void ClipCopy(int visibleRows, const QVector<QStringList>& selected);
    static QString ClipboardText(const QVector<QStringList>& selected);

    // The player, made on first use (MMControl1).
    WavePlayer* player();

private:
    void MMControl1_Done();
    bool writePhrase(const QStringList& row, const QString& path);

    QPointer<QWidget> owner_;
    classCommDlg ownDialog_;
    classCommDlg* dialog_;
    WavePlayer* player_ = nullptr;
};
