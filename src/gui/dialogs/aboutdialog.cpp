#include "gui/dialogs/aboutdialog.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <map>
#include <vector>

#include "gui/models/clientmodel.h"
#include "ui_aboutdialog.h"

namespace {

// The height a label's text needs at its width: word-wrapped texts take more lines in a
// larger font.
int NeededHeight(const QLabel* label)
{
    return label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    fitTexts();
}

AboutDialog::~AboutDialog() { delete ui; }

void AboutDialog::fitTexts()
{
    // The form places its areas at fixed positions that hold the texts in the usual font
    // sizes, so there nothing moves. In a larger font the copyright and licence notice need
    // more lines and were cut off: a row of labels that needs more grows by what it lacks,
    // pushing the rows, areas and buttons below it down, and the dialog grows with them.
    int areaShift = 0;
    for (QFrame* area : {ui->frame, ui->frame_2, ui->frame_3}) {
        area->move(area->x(), area->y() + areaShift);
        std::map<int, std::vector<QLabel*>> rows;
        for (QLabel* label : area->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->pixmap().isNull()) rows[label->y()].push_back(label);
        int rowShift = 0;
        for (auto& [y, labels] : rows) {
            int grow = 0;
            for (QLabel* label : labels) {
                label->move(label->x(), y + rowShift);
                const int lack = NeededHeight(label) - label->height();
                if (lack > 0) label->resize(label->width(), label->height() + lack);
                grow = std::max(grow, lack);
            }
            rowShift += grow;
        }
        if (rowShift > 0) area->resize(area->width(), area->height() + rowShift);
        areaShift += rowShift;
    }
    if (areaShift > 0) {
        ui->buttonBox->move(ui->buttonBox->x(), ui->buttonBox->y() + areaShift);
        resize(width(), height() + areaShift);
    }
}

void AboutDialog::setModel(ClientModel* model)
{
    if (model) ui->versionLabel->setText(model->formatFullVersion());
}

void AboutDialog::on_buttonBox_accepted() { close(); }
