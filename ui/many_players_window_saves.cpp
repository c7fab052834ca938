// Copy and the saves of the Many Players window: the summary as text and CSV, read from the
// table models, and every player as lottery-sim's CSV.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

#include "core/players_csv.h"
#include "core/players_report.h"
#include "core/version.h"
#include "ui/main_window.h"
#include "ui/many_players_chart.h"
#include "ui/many_players_window.h"
#include "ui/output_save.h"
#include "ui/players_run_model.h"
#include "ui/players_table_models.h"

// Copy and the saves, as Statistics has them: buttons, the context menus and shortcuts.
QWidget* ManyPlayersWindow::makeSaves()
{
    constexpr auto kFolderKey = "manyPlayers/folder";
    auto* copy = new QAction(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("actCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(summaryAsText()); });
    auto* saveTable = new QAction(tr("Save &Table\u2026"), this);
    saveTable->setObjectName(QStringLiteral("actSaveTable"));
    connect(saveTable, &QAction::triggered, this, [this] {
        output_save::ask(m_prompts, this, tr("Save Table"), tr("many-players.csv"),
                         tr("CSV table (*.csv)"), kFolderKey,
                         [this](const QString&) { return summaryCsv(); });
    });
    auto* saveChart = new QAction(tr("Save C&hart\u2026"), this);
    saveChart->setObjectName(QStringLiteral("actSaveChart"));
    connect(saveChart, &QAction::triggered, this, [this] {
        output_save::ask(
            m_prompts, this, tr("Save Chart"), tr("many-players.png"),
            tr("PNG image (*.png);;SVG image (*.svg)"), kFolderKey, [this](const QString& path) {
                return output_save::chartBytes(m_chart, m_chart->chart()->title(), path);
            });
    });
    auto* savePlayers = new QAction(tr("Save P&layers\u2026"), this);
    savePlayers->setObjectName(QStringLiteral("actSavePlayers"));
    connect(savePlayers, &QAction::triggered, this, [this] {
        output_save::ask(m_prompts, this, tr("Save Players"), tr("players.csv"),
                         tr("CSV table (*.csv)"), kFolderKey,
                         [this](const QString&) { return playersCsv(); });
    });
    // In a button box as Statistics has them, Close where Statistics has its Close.
    auto* commands = new QDialogButtonBox(QDialogButtonBox::Close, this);
    commands->setObjectName(QStringLiteral("boxCommands"));
    for (QAction* action : {copy, saveTable, saveChart, savePlayers}) {
        addAction(action);
        QPushButton* button = commands->addButton(action->text(), QDialogButtonBox::ActionRole);
        button->setObjectName(
            action->objectName().replace(QLatin1String("act"), QLatin1String("cmd")));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        m_commands.append(button);
    }
    QPushButton* close = commands->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAutoDefault(false);
    m_commands.append(close);
    connect(commands, &QDialogButtonBox::rejected, this, &QDialog::close);
    m_summary->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_summary->addActions({copy, saveTable, savePlayers});
    m_chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_chart->addAction(saveChart);
    return commands;
}

QString ManyPlayersWindow::summaryAsText()
{
    // The figures as they stand, though the tables follow a run only once a second.
    showResults();
    QStringList lines;
    if (m_tablesLifetime) {
        lines << m_lifetime->text() << QString();
    }
    lines << tableLines(*m_summaryModel);
    if (m_tablesLifetime) {
        lines << QString() << tableLines(*m_sharesModel);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray ManyPlayersWindow::summaryCsv()
{
    showResults();
    const auto* main = qobject_cast<const MainWindow*>(m_mainWindow);
    const PlayersSetup& setup = m_model->setup();
    const bool hasRun = m_model->hasRun();
    QStringList lines{
        QStringLiteral("# %1 %2").arg(
            main ? main->programTitle() : QString(),
            QString::fromUtf8(kReleaseVersion.data(),
                              static_cast<qsizetype>(kReleaseVersion.size()))),
        QStringLiteral("# %1").arg(hasRun ? wayText(setup, m_wayChosen) : m_way->text()),
        QStringLiteral("# seed %1, players %2 to %3; %4 of them finished")
            .arg(setup.seed)
            .arg(setup.first)
            .arg(setup.first + (hasRun ? setup.players : 0) - 1)
            .arg(m_model->finished().size())};
    const bool lifetime = hasRun && m_tablesLifetime;
    if (lifetime) {
        lines << QStringLiteral("# each player played %1")
                     .arg(QString::fromStdString(horizonText(setup)));
        lines << QStringLiteral("measure,least,p1,p10,median,mean,p90,p99,most");
    } else {
        lines << QStringLiteral("measure,least,p10,median,mean,p90,most");
    }
    if (hasRun) {
        lines << summaryCsvLines(*m_summaryModel);
    }
    if (lifetime) {
        // The players ahead and with jackpots, in a table of their own below.
        lines << QString() << sharesCsvLines(*m_sharesModel);
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QByteArray ManyPlayersWindow::playersCsv() const
{
    // lottery-sim's own writer, so the two files read alike and summarize together; the main
    // numbers go in the order the main window shows them.
    const std::size_t elements = m_rules.traits().layout.size();
    const std::size_t mains = std::min(elements, kMegaElement);
    const PlayersSetup& setup = m_model->setup();
    // The tickets a week as the box reads them: the core's writer says them as the game played
    // them (an empty box or 0 as one a week), so that lottery-sim reads the file back.
    const PlayersCsvRun run{m_game, setup.way, m_model->ticketsPerWeek(), setup.seed,
                            setup.horizon};
    std::string rows = playersCsvHeader(elements, setup.horizon.kind);
    for (PlayerResult r : results()) {
        if (m_screenOrder.size() == mains) {
            const auto numbers = r.numbers;
            for (std::size_t i = 0; i < mains; ++i) {
                r.numbers[i] = numbers[m_screenOrder[i]];
            }
        }
        appendPlayersCsvRow(rows, elements, run, r);
    }
    return QByteArray::fromStdString(rows);
}
