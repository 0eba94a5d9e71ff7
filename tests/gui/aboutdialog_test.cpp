/*
 * Lays the about dialog out under several fonts without ever showing it and measures where its
 * labels and buttons land. The font is set on the whole application, so each dialog is built after
 * the change, and the starting font is put back at the end.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include "gui/dialogs/aboutdialog.h"

namespace {

int NeededHeight(const QLabel* label)
{
    // A wrapping label grows taller as it gets narrower, so its need is measured at its present
    // width.
    return label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
}

// In the usual font the dialog keeps the form's fixed places; in larger fonts every text has
// the lines it needs, nothing overlaps, and the OK button stays below the licence notice.
TEST(AboutDialog, EveryTextHasTheLinesItNeedsInLargeFonts)
{
    const QFont saved = QApplication::font();
    {
        AboutDialog usual;
        EXPECT_EQ(usual.size(), QSize(410, 361));
        EXPECT_EQ(usual.findChild<QFrame*>(QStringLiteral("frame_3"))->geometry(), QRect(0, 200, 410, 120));
        EXPECT_EQ(usual.findChild<QDialogButtonBox*>()->geometry(), QRect(230, 325, 170, 30));
    }
    for (int points : {12, 16, 24}) {
        SCOPED_TRACE(points);
        QFont font = saved;
        font.setPointSize(points);
        QApplication::setFont(font);
        AboutDialog dialog;
        std::vector<QRect> texts;
        for (const char* name : {"label", "versionLabel", "copyrightLabel", "label_2"}) {
            QLabel* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_LE(NeededHeight(label), label->height()) << name;
            // A label's own position is relative to its direct parent, so it is mapped to the
            // dialog to make the rectangles comparable.
            const QRect place(label->mapTo(&dialog, QPoint(0, 0)), label->size());
            EXPECT_TRUE(dialog.rect().contains(place)) << name;
            // Each label is compared with those before it: four labels give 0 + 1 + 2 + 3 = 6
            // pairs.
            for (const QRect& other : texts) EXPECT_FALSE(place.intersects(other)) << name;
            texts.push_back(place);
        }
        // Relies on label_2 being the last name in the list above.
        const QRect licence = texts.back();
        const QRect buttons = dialog.findChild<QDialogButtonBox*>()->geometry();
        EXPECT_GE(buttons.top(), licence.bottom());
        EXPECT_TRUE(dialog.rect().contains(buttons));
    }
    QApplication::setFont(saved);
}

}  // namespace
