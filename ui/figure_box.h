#pragma once

#include <QFont>
#include <QLineEdit>

// A read-only box the simulation writes a figure into. A figure too long for the box is shown
// whole in a smaller face rather than scrolled; below a readable size it keeps that size, and
// the tooltip and the accessible value carry the whole figure.
class FigureBox final : public QLineEdit {
    Q_OBJECT

public:
    // The smallest face a figure shrinks to.
    static constexpr double kMinimumPoints = 6.0;

    explicit FigureBox(QWidget* parent = nullptr);

    // The face the figure is shown in when it fits: the form's, at the current zoom.
    void setBaseFont(const QFont& font);
    // What the box counts, shown as its tooltip.
    void setTip(const QString& tip);
    // Whether the whole figure is in sight.
    bool showsWhole() const { return m_whole; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    int room() const;
    void updateTip();

    QFont m_base;
    QString m_tip;
    // Digits are all of a width, so a figure needs fitting again only when its length changes.
    qsizetype m_fittedLength = -1;
    bool m_whole = true;
};
