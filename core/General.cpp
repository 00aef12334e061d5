#include "core/General.h"

namespace General {

QString IniFilePath;
QString PointFilePath;
QString TraceFilePath;
int SelPointIndex = 0;
int SelTraceIndex = 0;
int SelItemNo = 0;
QString MapFanLatText;
QString MapFanLonText;
bool MapDiskChecked = false;
bool AtrasDiskChecked = false;
bool MapTransferring = false;
bool DataLoading = false;
QString CurCardPath;
QString SelectFileName;
qint32 AtrasLatMs = 0;
qint32 AtrasLonMs = 0;
bool PointEditActive = false;
bool PointPropOpen = false;
bool TraceEditOpen = false;
bool PointProp2Open = false;
bool MapFanViewOpen = false;
bool AtrasViewOpen = false;
QPointer<QObject> MapCallForm;
QPointer<QObject> LoveCallForm;
QString LoveKeyName;
int DataVolFlg = 0;
QString CommandFile;
int JanruIndex = 0;
QByteArray FileBuf(FileBufSize, '\0');

void ClearFileBuf() { FileBuf = QByteArray(FileBufSize, '\0'); }

void ResetForTest()
{
    IniFilePath.clear();
    PointFilePath.clear();
    TraceFilePath.clear();
    SelPointIndex = 0;
    SelTraceIndex = 0;
    SelItemNo = 0;
    MapFanLatText.clear();
    MapFanLonText.clear();
    MapDiskChecked = false;
    AtrasDiskChecked = false;
    MapTransferring = false;
    DataLoading = false;
    CurCardPath.clear();
    SelectFileName.clear();
    AtrasLatMs = 0;
    AtrasLonMs = 0;
    PointEditActive = false;
    PointPropOpen = false;
    TraceEditOpen = false;
    PointProp2Open = false;
    MapFanViewOpen = false;
    AtrasViewOpen = false;
    MapCallForm.clear();
    LoveCallForm.clear();
    LoveKeyName.clear();
    DataVolFlg = 0;
    CommandFile.clear();
    JanruIndex = 0;
    ClearFileBuf();
}

}  // namespace General
