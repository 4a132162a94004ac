// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "earlierrunswindow.h"

#include "clock.h"
#include "frame.h"
#include "historyfile.h"
#include "runfiles.h"
#include "runhistory.h"
#include "runlanes.h"
#include "runspicture.h"
#include "runstablemodel.h"
#include "runtexts.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace
{
constexpr std::array<const char16_t *, 5> figureNames {u"runs", u"unexpectedEnds", u"longest", u"average", u"total"};
constexpr int figureSpacing = 18;
// logical pixels above and below a row's text
constexpr int rowPadding = 3;
constexpr int focusFrame = 2;
constexpr int columnPadding = 4;
// from the first change of the history to its read
constexpr std::chrono::milliseconds settleTime {250};
// how soon a run killed while the window is open shows as ended unexpectedly, at the latest
constexpr std::chrono::seconds liveRunsCheckTime {2};

// The style marks the current cell only after a key has moved the focus, and then faintly on a
// selected row; this marks it always, a frame in the colour of the cell's text.
class CellFocusDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain = option;
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (!(option.state & QStyle::State_HasFocus)) {
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const QColor mark = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        fillFrame(*painter, option.rect, focusFrame, mark);
    }
};
} // namespace

// What the reading thread hands over: all that needs no widget, done there.
struct EarlierRunsWindow::Read {
    RunsRead history;
    RunFigures figures;
    PictureSpan span;
    RunLanes lanes;

    void take(const QString &folder, const QDateTime &now)
    {
        history = readRuns(folder);
        history.runs = newestFirst(std::move(history.runs));
        figures = runFigures(history.runs);
        span = pictureSpan(now);
        lanes = runLanes(history.runs, span);
    }
};

EarlierRunsWindow::EarlierRunsWindow(const QString &historyFolder, const Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::Window), m_folder(historyFolder), m_clock(clock)
{
    setObjectName(u"earlierRuns"_qs);
    setWindowTitle(title());
    // a window of its own beside the counting one, which must still end the program when it closes
    setAttribute(Qt::WA_QuitOnClose, false);

    m_note = new QLabel(this);
    m_note->setObjectName(u"note"_qs);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->hide();

    m_picture = new RunsPicture(this);
    m_picture->setObjectName(u"picture"_qs);

    auto *figures = new QHBoxLayout;
    figures->setSpacing(figureSpacing);
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        m_figures[i] = new QLabel(this);
        m_figures[i]->setObjectName(QString::fromUtf16(figureNames[i]));
        figures->addWidget(m_figures[i]);
    }
    figures->addStretch();

    m_model = new RunsTableModel(this);
    m_model->setUnexpectedColour(RunsPicture::unexpectedColour(palette()));
    m_table = new QTableView(this);
    m_table->setObjectName(u"runs"_qs);
    m_table->setAccessibleName(tr("Runs, newest first"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new CellFocusDelegate(m_table));
    m_table->verticalHeader()->hide();
    // one size for every row, which a table of 100,000 rows needs not measure
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2 * rowPadding);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // arrows move through the cells; Tab goes on to the Close button
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setAlternatingRowColors(true);
    m_table->setCornerButtonEnabled(false);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(u"close"_qs);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_picture);
    layout->addLayout(figures);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    setTabOrder(m_table, buttons->button(QDialogButtonBox::Close));
    m_table->setFocus();

    m_readSoon = new QTimer(this);
    m_readSoon->setSingleShot(true);
    m_readSoon->setInterval(settleTime);
    connect(m_readSoon, &QTimer::timeout, this, &EarlierRunsWindow::readHistory);
    m_historyWatch = new QFileSystemWatcher(this);
    const auto readSoon = [this] {
        if (!m_readSoon->isActive()) {
            m_readSoon->start();
        }
    };
    connect(m_historyWatch, &QFileSystemWatcher::fileChanged, this, readSoon);
    connect(m_historyWatch, &QFileSystemWatcher::directoryChanged, this, [this, readSoon](const QString &path) {
        // the folder changes with each lock of the history taken, a read's own among them: only a
        // history or a running/ made meanwhile is news there
        if (path != m_folder || isHistoryUnwatched()) {
            readSoon();
        }
    });
    m_liveRunsCheck = new QTimer(this);
    m_liveRunsCheck->setInterval(liveRunsCheckTime);
    connect(m_liveRunsCheck, &QTimer::timeout, this, &EarlierRunsWindow::checkLiveRuns);
}

EarlierRunsWindow::~EarlierRunsWindow()
{
    for (QThread *reader : std::as_const(m_readers)) {
        reader->wait();
        delete reader;
    }
}

void EarlierRunsWindow::readHistory()
{
    // a file that was replaced or made since the last read is watched from now on
    watchHistory();
    // until this read shows, the runs that the last one found counting are its to tell of
    m_liveLocks.clear();
    const quint64 number = ++m_readNumber;
    auto read = std::make_shared<Read>();
    QThread *reader = QThread::create([read, folder = m_folder, now = m_clock.now()] { read->take(folder, now); });
    m_readers.append(reader);
    connect(reader, &QThread::finished, this, [this, reader, read, number] {
        // it has ended but for its last steps; deleted later, it would outlive an event loop that
        // has stopped, as at the program's end
        m_readers.removeOne(reader);
        reader->wait();
        delete reader;
        if (number == m_readNumber) {
            showRead(*read);
        }
    });
    if (m_model->rowCount() == 0) {
        m_note->setText(tr("Reading the history of runs…"));
        m_note->show();
    }
    reader->start();
}

namespace
{
// the folder for a history made meanwhile, runs.csv for an end, running/ for a start or an end
QStringList historyParts(const QString &folder)
{
    return {folder, HistoryFile::fileIn(folder), runningFolder(folder)};
}
} // namespace

void EarlierRunsWindow::watchHistory()
{
    const QStringList watched = m_historyWatch->files() + m_historyWatch->directories();
    for (const QString &part : historyParts(m_folder)) {
        if (!watched.contains(part) && QFileInfo::exists(part)) {
            m_historyWatch->addPath(part);
        }
    }
}

bool EarlierRunsWindow::isHistoryUnwatched() const
{
    const QStringList watched = m_historyWatch->files() + m_historyWatch->directories();
    const QStringList parts = historyParts(m_folder);
    return std::any_of(parts.cbegin(), parts.cend(),
        [&watched](const QString &part) { return !watched.contains(part) && QFileInfo::exists(part); });
}

void EarlierRunsWindow::checkLiveRuns()
{
    if (!m_liveLocks.isEmpty() && hasLiveRunEnded(m_liveLocks)) {
        readHistory();
    }
}

// The run that has the focus, by what it is, and its row's place in the view, so that a read that
// adds a run above it leaves the eye and a screen reader where they were.
struct EarlierRunsWindow::Place {
    std::optional<RunRecord> run;
    int column = 0;
    int rowsFromTop = 0;
};

EarlierRunsWindow::Place EarlierRunsWindow::placeOfFocus() const
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        return {};
    }
    return {m_model->runAt(current.row()), current.column(), current.row() - m_table->rowAt(0)};
}

void EarlierRunsWindow::keepPlace(const Place &place)
{
    const int row = place.run ? m_model->rowOf(*place.run) : -1;
    if (row < 0) {
        // a run that a read no longer holds gives its place to the newest
        if (m_model->rowCount() > 0) {
            m_table->setCurrentIndex(m_model->index(0, place.column));
        }
        return;
    }
    m_table->scrollTo(m_model->index(std::max(0, row - place.rowsFromTop), 0), QAbstractItemView::PositionAtTop);
    m_table->setCurrentIndex(m_model->index(row, place.column));
}

void EarlierRunsWindow::showRead(Read &read)
{
    m_liveLocks = read.history.liveLocks;
    if (!m_liveRunsCheck->isActive()) {
        m_liveRunsCheck->start();
    }
    const QString note = historyNote(read.history);
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    m_picture->setRuns(read.lanes, read.span);
    const QList<FigureText> figures = figureTexts(read.figures);
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        m_figures[i]->setText(figures[qsizetype(i)].shown);
        m_figures[i]->setAccessibleName(figures[qsizetype(i)].spoken);
    }
    const bool opening = m_model->rowCount() == 0;
    const Place place = placeOfFocus();
    m_model->setRuns(std::move(read.history.runs));
    if (opening) {
        // what the first thousand rows need, as the header measures no more, and room for the focus
        // frame; later reads leave the widths as the user may have set them
        m_table->resizeColumnsToContents();
        for (int column = 0; column + 1 < m_model->columnCount(); ++column) {
            m_table->setColumnWidth(column, m_table->columnWidth(column) + 2 * columnPadding);
        }
    }
    keepPlace(place);
    Q_EMIT historyShown();
}

void EarlierRunsWindow::closeEvent(QCloseEvent *event)
{
    // nothing is read for a window that is not there
    const QStringList watched = m_historyWatch->files() + m_historyWatch->directories();
    if (!watched.isEmpty()) {
        m_historyWatch->removePaths(watched);
    }
    m_readSoon->stop();
    m_liveRunsCheck->stop();
    m_liveLocks.clear();
    // a history of years is megabytes, not to be kept while the window is away; the next opening
    // reads it afresh
    ++m_readNumber;
    m_model->setRuns({});
    QWidget::closeEvent(event);
}
