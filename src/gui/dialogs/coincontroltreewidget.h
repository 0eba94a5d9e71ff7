// CoinControlTreeWidget: the output list of the coin-control dialog. Space toggles the
// current row's tick; Escape closes the dialog as accepted (every tick is already in the
// shared coin control, so there is nothing to cancel). GUI thread only.
#pragma once

#include <QTreeWidget>

class CoinControlTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    explicit CoinControlTreeWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
