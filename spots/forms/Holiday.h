// The spot guide viewers HolidayW (West edition) and HolidayE (East
// edition) of Holiday Drive Partner: one window over the disc viewer frame,
// built twice with its edition record. It reads one genre at a time into
// the all list, plays a spot's information pages and sounds, exports a
// genre as CSV and copies rows to the clipboard.
#pragma once

#include "discs/forms/DiscViewer.h"
#include "spots/SpotReader.h"

#include <QPointer>

class QAction;
class WavePlayer;

class Holiday : public DiscViewer {
    Q_OBJECT
public:
    Holiday(const Spots::Edition& edition, const QString& name, QWidget* parent = nullptr);

    static DiscViewerSetup MakeSetup(const Spots::Edition& edition, const QString& name);
    // The 48 row pictures, numbered from 1 by the genre table.
    static QVector<QIcon> SpotPictures();

    const Spots::Edition& Edition() const { return reader_.edition(); }
    Spots::SpotReader& Reader() { return reader_; }

    // Reads genre General::JanruIndex into the all list: 0, or -1 after a
    // failure it has reported. Runs inside the read command's job.
    int HolidayDataRead(DiscJob& job);

    // The commands.
    void Edit_Info_Click(int index);
    void Edit_ClipCopy_Click();
    void File_Export_Click();

    // The disc root the last read command set.
    QString OverDrivePath;

    QAction* File_Export = nullptr;
    QAction* Edit_Info[3] = {};
    QAction* Edit_ClipCopy = nullptr;
    QAction* mnuPopup_Edit_Info[3] = {};
    QAction* mnuPopup_Clip_Copy = nullptr;

protected:
    void ReadCommand() override;
    // お好みの指定: DriveLoveSelect, turned to this viewer.
    void ShowLoveFilter() override;

private:
    QString discMissingText() const;
    void exportGenre(int g, const QString& path);
    void playWave(const QString& path);

    Spots::SpotReader reader_;
    QPointer<WavePlayer> player_;  // MMControl1, made at the first sound
};

class HolidayW : public Holiday {
    Q_OBJECT
public:
    explicit HolidayW(QWidget* parent = nullptr);
};

class HolidayE : public Holiday {
    Q_OBJECT
public:
    explicit HolidayE(QWidget* parent = nullptr);
};

// Registers HolidayW and HolidayE with the window registry.
void RegisterSpotWindows();
