#include "shell/skin_window/skin_window.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <optional>

#include "display/jpeg_file.h"
#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "settings/settings_schema.h"
#include "shell/skin_window/current_skin_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "skins/skin_parts.h"

namespace nubra {
namespace {

constexpr int kRowHeight = 20;
constexpr int kButtonHeight = 25;
constexpr QSize kPreviewSize(115, 169);
constexpr int kTabTop = 36 + 70;

// The file that shows a library skin holds a part (the set has none).
constexpr std::string_view kPartTestFile[kSkinPartCount] = {
    "", skin::kBackPanelFile, skin::kButtonDownFile, skin::kDigitalPanelFile, skin::kDigitalNumberFile,
    skin::kDigitalMarkFile};

QPushButton* MakeButton(QWidget* parent, const char* name, const char16_t* text, int width) {
    auto* button = new QPushButton(QString::fromUtf16(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->resize(width, kButtonHeight);
    return button;
}

QToolButton* MakeToggle(QWidget* parent, const char* name, const char16_t* text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf16(text));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    return button;
}

}  // namespace

TfrmSkinCh::TfrmSkinCh(TfrmMain& main, WindowRegistry& registry)
    : QMainWindow(&main, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      m_main(main),
      m_state(main.State()),
      m_registry(registry) {
    setObjectName(u"TfrmSkinCh"_qs);
    setWindowTitle(u"スキンの変更 :F6"_qs);
    setWindowIcon(main.windowIcon());
    setMinimumWidth(460);
    const SettingsFile& settings = m_state.Settings();
    m_authorShown = settings.Read(settings::kDisplayAuthor);
    m_sortAscending = settings.Read(settings::kSortAsc);
    BuildControls();
    BuildMenus();
    LayOut();
    LayOutColumns();
    ShowStoredNames();
    ApplyModeView();
    connect(&main, &TfrmMain::skinLibraryChanged, this, [this] {
        if (CustomMode()) RelistKeepingSelection();
    });
}

TfrmSkinCh::~TfrmSkinCh() {
    // After the exit steps the settings are written and a child's folder is gone: nothing more.
    if (!m_state.ExitStepsDone()) StoreSettings();
}

void TfrmSkinCh::StoreSettings() {
    SettingsFile& settings = m_state.Settings();
    settings.Write(settings::kSkinChTop, y());
    settings.Write(settings::kSkinChLeft, x());
    settings.Write(settings::kCustomSkinType, m_state.WindowState().customSkinType);
    settings.Write(settings::kDisplayAuthor, m_authorShown);
    settings.Write(settings::kSortAsc, m_sortAscending);
}

void TfrmSkinCh::BuildControls() {
    m_client = new QWidget(this);
    setCentralWidget(m_client);
    m_defaultButton = MakeToggle(m_client, "DefaultBtn", u"標準のスキンを使用する(&H)");
    m_defaultButton->setGeometry(4, 4, 219, 27);
    m_customButton = MakeToggle(m_client, "CustumBtn", u"カスタムスキンを使用する(&K)");
    m_customButton->setGeometry(227, 4, 219, 27);
    connect(m_defaultButton, &QToolButton::clicked, this, &TfrmSkinCh::UseStandardSkin);
    connect(m_customButton, &QToolButton::clicked, this, &TfrmSkinCh::UseCustomSkin);

    m_panel = new CurrentSkinPanel(m_client);
    m_panel->move(2, 36);
    m_tabs = new QTabBar(m_client);
    m_tabs->setObjectName(u"SkinFileTab"_qs);
    for (const SkinPart& part : SkinParts()) m_tabs->addTab(SjisToQString(part.caption));
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { Relist(); });

    m_list = new QTableWidget(m_client);
    m_list->setObjectName(u"SkinListGrid"_qs);
    QFont listFont(u"ＭＳ Ｐゴシック"_qs);
    listFont.setPixelSize(15);
    m_list->setFont(listFont);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, [this] { Select(); });
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { ApplySelected(); });

    m_preview = new PictureView(m_client);
    m_preview->setObjectName(u"Preview"_qs);
    m_preview->setFixedSize(kPreviewSize);
    m_sortAsc = MakeToggle(m_client, "SortASC", u"昇順(&A)");
    m_sortDesc = MakeToggle(m_client, "SortDESC", u"降順(&D)");
    connect(m_sortAsc, &QToolButton::clicked, this, [this] { SetSortAscending(true); });
    connect(m_sortDesc, &QToolButton::clicked, this, [this] { SetSortAscending(false); });
    BuildButtons(m_client);

    m_statusView = new PictureView(m_client);
    m_statusView->setObjectName(u"Status"_qs);
    m_status = std::make_unique<TStatus>(*m_statusView);
    m_status->SetPanels(u"適用$%%%%%;ｸﾘｱ$%%%%%%%%%;削除$%%%%%%;ﾒｲﾝﾅﾋﾞ$%%%%%"_qs);
    m_status->SetPanelText(0, u"適用:Enter"_qs, false);
    m_status->SetPanelText(1, u"ｸﾘｱ:BackSpace"_qs, false);
    m_status->SetPanelText(2, m_main.IsMainInstance() ? u"削除:Delete"_qs : QString(), false);
    m_status->SetPanelText(3, u"ﾒｲﾝﾅﾋﾞ:Space"_qs, false);
    for (QWidget* control : m_client->findChildren<QWidget*>()) control->installEventFilter(this);
    installEventFilter(this);
}

void TfrmSkinCh::BuildButtons(QWidget* client) {
    m_change = MakeButton(client, "Change", u"適用(&T)", 75);
    m_clear = MakeButton(client, "Clear", u"クリア(&C)", 75);
    m_clearAll = MakeButton(client, "ClearAll", u"オールクリア(&L)", 100);
    m_saveSkin = MakeButton(client, "SaveSkin", u"セット保存(&Z)", 100);
    m_changeName = MakeButton(client, "ChangeName", u"名前の変更(&N)", 100);
    m_closeRun = MakeButton(client, "CloseRun", u"閉じる(&X)", 100);
    connect(m_change, &QPushButton::clicked, this, [this] {
        ApplySelected();
        Select();
    });
    connect(m_clear, &QPushButton::clicked, this, &TfrmSkinCh::ClearCurrentPart);
    connect(m_clearAll, &QPushButton::clicked, this, &TfrmSkinCh::ClearAllParts);
    connect(m_saveSkin, &QPushButton::clicked, this, &TfrmSkinCh::SaveSet);
    connect(m_changeName, &QPushButton::clicked, this, &TfrmSkinCh::RenameSelected);
    connect(m_closeRun, &QPushButton::clicked, this, &QWidget::close);
    m_changeName->setEnabled(m_main.IsMainInstance());
}

// The fixed layout of the custom mode: the tabs over the list, the preview and the sort
// buttons right of it, the buttons under it, the status bar at the bottom.
void TfrmSkinCh::LayOut() {
    const int width = kClientWidth;
    const int height = kClientHeight;
    m_tabs->setGeometry(2, kTabTop, width - 4, m_tabs->sizeHint().height());
    const int listTop = m_tabs->geometry().bottom() + 4;
    m_preview->move(width - 2 - kPreviewSize.width() - 8, listTop);
    m_sortAsc->setGeometry(m_preview->x() + 30 - 20, m_preview->geometry().bottom() + 8, 90, 22);
    m_sortDesc->setGeometry(m_sortAsc->x(), m_sortAsc->geometry().bottom() + 2, 90, 22);
    const int listHeight = height - listTop - kButtonHeight - 38;
    m_list->setGeometry(10, listTop, m_preview->x() - 20, listHeight);
    const int row = listTop + listHeight + 4;
    m_change->move(10, row);
    m_clear->move(m_change->geometry().right() + 13, row);
    m_clearAll->move(m_clear->geometry().right() + 5, row);
    const int right = width - m_saveSkin->width() - 14;
    m_closeRun->move(right, row);
    m_saveSkin->move(right, row - kButtonHeight - 5);
    m_changeName->move(right, m_saveSkin->y() - kButtonHeight - 5);
    m_statusView->move(2, height - m_statusView->height() - 1);
}

// Custom mode shows everything; the standard mode only the two toggle buttons.
void TfrmSkinCh::ApplyModeView() {
    const bool custom = CustomMode();
    (custom ? m_customButton : m_defaultButton)->setChecked(true);
    QPalette listColours = m_list->palette();
    listColours.setColor(QPalette::Base, palette().color(custom ? QPalette::Base : QPalette::Button));
    listColours.setColor(QPalette::Text, palette().color(custom ? QPalette::Text : QPalette::Dark));
    m_list->setPalette(listColours);
    for (QWidget* control : std::initializer_list<QWidget*>{m_statusView, m_preview, m_tabs, m_list, m_sortAsc,
                                                            m_sortDesc, m_change, m_clear, m_clearAll, m_saveSkin})
        control->setEnabled(custom);
    m_changeName->setEnabled(custom && m_main.IsMainInstance());
    m_changeSkinPop->setEnabled(custom);
    m_preview->setVisible(custom);
    m_statusView->setVisible(custom);
    m_panel->SetPlain(!custom);
    m_client->setFixedSize(kClientWidth, custom ? kClientHeight : kStandardClientHeight);
    adjustSize();
    if (custom) Relist();
}

bool TfrmSkinCh::CustomMode() const { return m_state.WindowState().customSkinType != 0; }

void TfrmSkinCh::LayOutColumns() {
    const int scroll = m_list->verticalScrollBar()->isVisible() ? m_list->verticalScrollBar()->width() : 0;
    m_list->setColumnCount(2);
    m_list->setHorizontalHeaderLabels({u"スキン名"_qs, u"作者名"_qs});
    m_list->setColumnHidden(1, !m_authorShown);
    if (m_authorShown) {
        m_list->setColumnWidth(0, 200);
        m_list->setColumnWidth(1, m_list->width() - 200 - 6 - scroll);
    } else {
        m_list->setColumnWidth(0, m_list->width() - 5 - scroll);
    }
}

int TfrmSkinCh::CurrentPart() const { return m_tabs->currentIndex(); }

int TfrmSkinCh::SelectedRow() const {
    const int row = m_list->currentRow();
    return row >= 0 && row < static_cast<int>(m_entries.size()) ? row : -1;
}

void TfrmSkinCh::SelectRow(int row) { m_list->selectRow(row); }

void TfrmSkinCh::Relist() {
    const int part = CurrentPart();
    m_entries = ListSkinLibrary(m_state.Paths(), part, m_sortAscending);
    const QSignalBlocker quiet(m_list);
    m_list->clearContents();
    m_list->setRowCount(std::max<int>(1, static_cast<int>(m_entries.size())));
    for (int row = 0; row < static_cast<int>(m_entries.size()); ++row) {
        m_list->setItem(row, 0, new QTableWidgetItem(SjisToQString(m_entries[row].title)));
        m_list->setItem(row, 1, new QTableWidgetItem(SjisToQString(m_entries[row].author)));
    }
    if (!m_entries.empty()) m_list->selectRow(0);
    LayOutColumns();
    Select();
}

// The list read again while the user may be looking at it: the chosen skin stays chosen.
void TfrmSkinCh::RelistKeepingSelection() {
    const int row = SelectedRow();
    const std::optional<SkinListEntry> chosen = row >= 0 ? std::optional(m_entries[row]) : std::nullopt;
    Relist();
    if (!chosen) return;
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
        if (m_entries[i].title == chosen->title && m_entries[i].author == chosen->author) SelectRow(i);
    }
}

std::string TfrmSkinCh::SelectedFolder() const {
    const int row = SelectedRow();
    if (row < 0) return {};
    return SkinEntryFolder(m_state.Paths(), CurrentPart(), m_entries[row]);
}

void TfrmSkinCh::Select() {
    const std::string folder = SelectedFolder();
    std::array<bool, kSkinPartCount> highlighted{};
    if (!folder.empty()) {
        for (int part = 1; part < kSkinPartCount; ++part)
            highlighted[part] = FileExists(folder + std::string(kPartTestFile[part]));
    }
    m_panel->SetHighlights(highlighted);
    ShowStoredNames();
    ShowPreview(folder);
    if (isVisible() && m_list->isEnabled()) m_list->setFocus();
}

// Only the selected skin's preview is decoded, so a large library opens at once.
void TfrmSkinCh::ShowPreview(const std::string& folder) {
    QImage picture(kPreviewSize, QImage::Format_RGB32);
    if (folder.empty()) {
        picture.fill(palette().color(QPalette::Button));
        QPainter frame(&picture);
        frame.setPen(palette().color(QPalette::WindowText));
        frame.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    } else {
        QImage shown = ReadJpeg(folder + std::string(skin::kPreviewFile));
        if (shown.isNull()) shown = ReadJpeg(m_state.Paths().Get(PathKind::NoImageFile));
        picture.fill(palette().color(QPalette::Button));
        if (!shown.isNull()) picture = shown.scaled(kPreviewSize).convertToFormat(QImage::Format_RGB32);
    }
    m_preview->SetPicture(picture);
}

void TfrmSkinCh::ShowStoredNames() {
    std::array<QString, kSkinPartCount> names;
    for (const SkinPart& part : SkinParts()) names[part.index] = SjisToQString(m_state.Settings().Read(*part.setting));
    m_panel->SetNames(names);
}

void TfrmSkinCh::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce) return;
    m_shownOnce = true;
    (m_sortAscending ? m_sortAsc : m_sortDesc)->setChecked(true);
    ConvertOldOnes();
}

}  // namespace nubra
