#include "points/forms/FileAdd.h"

#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/Settings.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Point file fields read straight from the bytes for the lists.
constexpr int PointCountPos = 51;
constexpr int GroupNamePos = 52;
constexpr int NameSize = 20;
constexpr int RecordNamePos = 32;

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

// --- shared by the add-from-file and import dialogs -----------------------------

namespace PointImport {

int AppendRows(const General::PointList& from, const QList<int>& rows, General::PointList& to)
{
    int appended = 0;
    for (int i : rows) {
        if (i < 0 || i >= from.count())
            continue;
        if (to.count() >= General::MaxPoints) {
            MsgBox(QStringLiteral("地点登録データは既に") + QString::number(General::MaxPoints) +
                       QStringLiteral("件登録されています。"),
                   Vb::Exclamation);
            break;
        }
        to.appendRow(from.PointName[i], from.PtUpDateList.value(i), from.PictNoList.value(i),
                     from.SolidPictNoList.value(i), from.ArameList.value(i), from.yomiList.value(i),
                     from.TelTextList.value(i), from.PosiDataNList.value(i), from.PosiDataEList.value(i));
        ++appended;
    }
    return appended;
}

QList<int> CheckedLines(const QListWidget* list)
{
    QList<int> out;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            out.append(i);
    }
    return out;
}

void FillCheckList(QListWidget* list, const QStringList& texts)
{
    for (const QString& t : texts) {
        auto* item = new QListWidgetItem(t, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void SetAllChecked(QListWidget* list, bool checked)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    list->setCurrentRow(-1);
    list->clearSelection();
}

void CentreOnMainWindow(QWidget* dialog)
{
    QWidget* main = Windows::MainWindow() ? Windows::MainWindow() : dialog->parentWidget();
    if (!main)
        return;
    const QRect m = main->frameGeometry();
    dialog->move(m.left() + (m.width() - dialog->width()) / 2, m.top() + (m.height() - dialog->height()) / 2);
}

}  // namespace PointImport

// --- FileAdd -------------------------------------------------------------------

FileAdd::FileAdd(General::PointList& target, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      target_(target)
{
    setObjectName(QStringLiteral("FileAdd"));
    setFont(Fonts::MsGothic(9));
    setModal(true);
    setWindowTitle(QStringLiteral("ﾌｧｲﾙから追加"));
    buildControls();
    Form_Load();
}

QString FileAdd::Pattern(int kind)
{
    static const char* patterns[3] = {"*.pnt", "*.pnb", "*.*"};
    return (kind >= 0 && kind < 3) ? QString::fromLatin1(patterns[kind]) : QStringLiteral("*.pnt");
}

void FileAdd::buildControls()
{
    Label3 = named(new QLabel(QStringLiteral("PCカードデータのパス(&P)："), this), "Label3");
    Drive = named(new DriveListBox(this), "Drive");
    Label3->setBuddy(Drive);
    Dir = named(new DirListBox(this), "Dir");
    NameLabel = named(new QLabel(this), "NameLabel");
    NameLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    NameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FileList = named(new QListWidget(this), "FileList");
    File = named(new FileListBox(this), "File");
    File->setPattern(Pattern(0));
    File->hide();
    InfoList = named(new QListWidget(this), "InfoList");
    FileList->setFixedWidth(Twips::ToPixels(2955));
    InfoList->setFixedWidth(Twips::ToPixels(2955));
    Label1 = named(new QLabel(QStringLiteral("ﾌｧｲﾙの種類(&T)："), this), "Label1");
    FileType = named(new QComboBox(this), "FileType");
    FileType->addItems({QStringLiteral("地点ﾌｧｲﾙ(*.pnt)"), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ(*.pnb)"),
                        QStringLiteral("すべてのﾌｧｲﾙ(*.*)")});
    FileType->setCurrentIndex(-1);
    Label1->setBuddy(FileType);
    SelectCommand[0] = named(new QPushButton(QStringLiteral("全て選択"), this), "SelectCommand(0)");
    SelectCommand[1] = named(new QPushButton(QStringLiteral("全て解除"), this), "SelectCommand(1)");
    OKCommand = named(new QPushButton(QStringLiteral("追加(&I)"), this), "OKCommand");
    CancelCommand = named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "CancelCommand");
    for (QPushButton* b : {SelectCommand[0], SelectCommand[1], CancelCommand})
        b->setAutoDefault(false);
    OKCommand->setDefault(true);

    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    auto* head = new QGridLayout;
    head->addWidget(Label3, 0, 0);
    head->addWidget(Drive, 0, 1);
    head->addWidget(Dir, 1, 0, 1, 2);
    top->addLayout(head);
    top->addWidget(NameLabel);
    auto* lists = new QHBoxLayout;
    lists->addWidget(FileList);
    lists->addWidget(InfoList);
    top->addLayout(lists);
    auto* kind = new QHBoxLayout;
    kind->addWidget(Label1);
    kind->addWidget(FileType, 1);
    top->addLayout(kind);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SelectCommand[0]);
    buttons->addWidget(SelectCommand[1]);
    buttons->addStretch(1);
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    top->addLayout(buttons);

    connect(FileType, &QComboBox::currentIndexChanged, this, [this](int k) {
        File->setPattern(Pattern(k));
        if (!loading_)
            FolderChange();
    });
    connect(Drive, &DriveListBox::changed, this, [this](const QString& root) {
        {
            const QSignalBlocker block(Dir);
            Dir->setPath(Drive->folderOf(root));
        }
        FolderChange();
    });
    connect(Dir, &DirListBox::changed, this, [this] {
        if (!loading_)
            FolderChange();
    });
    connect(FileList, &QListWidget::currentRowChanged, this, &FileAdd::FileList_Click);
    connect(InfoList, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            InfoList_Click();
    });
    connect(InfoList, &QListWidget::itemClicked, this, &FileAdd::InfoList_Click);
    connect(SelectCommand[0], &QPushButton::clicked, this, [this] { SelectCommand_Click(0); });
    connect(SelectCommand[1], &QPushButton::clicked, this, [this] { SelectCommand_Click(1); });
    connect(OKCommand, &QPushButton::clicked, this, &FileAdd::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
}

void FileAdd::Form_Load()
{
    loading_ = true;
    adjustSize();
    PointImport::CentreOnMainWindow(this);

    QString card = General::GetCardPath();
    if (card.isEmpty())
        card = Paths::AppPath();
    // The card's point folder, in whatever letter case the card has it.
    General::CurCardPath = Paths::Resolve(card, QStringLiteral("Point"));
    if (!QDir::setCurrent(General::CurCardPath)) {
        MsgBox(QStringLiteral("PCｶｰﾄﾞのパスが不正です。\r[") + General::CurCardPath +
                   QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
               Vb::Critical, QStringLiteral("PCカードのパスエラー"));
        General::CurCardPath = Paths::AppPath();
        QDir::setCurrent(General::CurCardPath);
    }

    FileType->setCurrentIndex(0);
    Drive->setDrive(General::CurCardPath);
    Dir->setPath(General::CurCardPath);
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);
    loading_ = false;
    FolderChange();
    OKCommand->setEnabled(true);
}

void FileAdd::FolderChange()
{
    File->setPath(Dir->path());
    {
        const QSignalBlocker block(FileList);
        FileList->clear();
    }
    InfoList->clear();
    NameLabel->setText(QString());
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);

    // One line per file, so that line i always names file i; a file that
    // cannot be read shows an empty line.
    QStringList names;
    for (int i = 0; i < File->count(); ++i) {
        if (General::ReadCardFile(File->filePath(i)) == 0)
            names.append(General::BufToSjisStr(GroupNamePos, NameSize));
        else
            names.append(QString());
    }
    {
        const QSignalBlocker block(FileList);
        FileList->addItems(names);
    }
    if (FileList->count() > 0) {
        FileList->setCurrentRow(0);
        FileList->setFocus();
    }
}

void FileAdd::FileList_Click(int row)
{
    if (row < 0 || row >= File->count())
        return;
    NameLabel->setText(File->filePath(row));
    FileList->setEnabled(false);
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);
    {
        WaitCursor wait;
        // A file that cannot be read leaves the fresh buffer empty: no names.
        General::ReadCardFile(File->filePath(row));
        const int n = static_cast<std::uint8_t>(General::FileBuf[PointCountPos]);
        QStringList names;
        for (int k = 0; k < n; ++k)
            names.append(General::BufToSjisStr(General::PointHeaderSize + General::PointRecordSize * k + RecordNamePos,
                                               NameSize));
        filling_ = true;
        InfoList->clear();
        PointImport::FillCheckList(InfoList, names);
        filling_ = false;
    }
    if (InfoList->count() > 0)
        SelectCommand[0]->setEnabled(true);
    FileList->setEnabled(true);
    FileList->setFocus();
}

void FileAdd::InfoList_Click()
{
    SelectCommand[1]->setEnabled(true);
    OKCommand->setEnabled(true);
}

void FileAdd::SelectCommand_Click(int index)
{
    const bool all = index == 0;
    filling_ = true;
    PointImport::SetAllChecked(InfoList, all);
    filling_ = false;
    SelectCommand[0]->setEnabled(!all);
    SelectCommand[1]->setEnabled(all);
    OKCommand->setEnabled(all);
}

void FileAdd::OKCommand_Click()
{
    if (InfoList->count() == 0) {
        accept();
        return;
    }
    const QList<int> ticked = PointImport::CheckedLines(InfoList);
    {
        WaitCursor wait;
        General::ClearPointLists(PointList_);
        // The editor's last file read or written stays what it was.
        const QString keep = General::PointFilePath;
        General::PointDataRead(PointList_, NameLabel->text());
        General::PointFilePath = keep;
        // Lines the codec gave no row for (a refused file, records past the
        // limit) append nothing; the codec has told the user why.
        PointImport::AppendRows(PointList_, ticked, target_);
    }
    if (ticked.isEmpty()) {
        MsgBox(QStringLiteral("インポートするデータは選択されていません。"), Vb::Exclamation);
        OKCommand->setEnabled(false);
        return;
    }
    accept();
}
