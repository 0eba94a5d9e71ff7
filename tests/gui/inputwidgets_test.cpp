/*
 * Exercises the input widgets without showing them, so events such as gaining the focus are sent
 * by hand. The address validator runs through a table of inputs; the validated line edit is
 * watched by an event filter that counts style changes; the combo box is driven through setValue()
 * and observed through its index, value and change signal.
 */
#include <QFocusEvent>
#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "gui/widgets/inputwidgets.h"

namespace {

struct AddressCase {
    const char* input;
    // validate() edits the text in place, so a case holds both what it must leave behind and the
    // state it must return.
    const char* corrected;
    QValidator::State state;
};
const AddressCase kAddressCases[] = {
    {"MNqJ5bvD8kTfRyAS7gpW3uVxcZ1sLhE2Qa", "MNqJ5bvD8kTfRyAS7gpW3uVxcZ1sLhE2Qa", QValidator::Acceptable},
    {" MNqJ5bvD8kTfRyAS\n", "MNqJ5bvD8kTfRyAS", QValidator::Acceptable},
    {"MNqJ5\xE2\x80\x8B\xE2\x80\x8B" "bvD8", "MNqJ5bvD8", QValidator::Acceptable},
    {"\xEF\xBB\xBFMNq \t J5", "MNqJ5", QValidator::Acceptable},
    {"", "", QValidator::Intermediate},
    {"   \t\n", "", QValidator::Intermediate},
    {"MNq0", "MNq0", QValidator::Invalid},
    {"MNqO", "MNqO", QValidator::Invalid},
    {"MNqI", "MNqI", QValidator::Invalid},
    {"MNql", "MNql", QValidator::Invalid},
    {"MNq+", "MNq+", QValidator::Invalid},
    {"MNq\xC3\xA9", "MNq\xC3\xA9", QValidator::Invalid},
};

TEST(CaldrixAddressValidator, StripsInvisibleCharactersAndAcceptsOnlyBase58)
{
    CaldrixAddressValidator validator;
    for (const auto& c : kAddressCases) {
        QString text = QString::fromUtf8(c.input);
        int pos = 3;
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.input;
        EXPECT_EQ(text, QString::fromUtf8(c.corrected)) << c.input;
        // The cursor position is left alone even where stripping makes the text shorter than 3
        // characters.
        EXPECT_EQ(pos, 3);
    }
}

// Counts the style changes of the widget it watches: each set style sheet makes one.
struct StyleChangeCounter : QObject {
    // Points at the caller's counter, which has to outlive the events.
    int* n;
    explicit StyleChangeCounter(int* count) : n(count) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::StyleChange) ++*n;
        // Returning false passes the event on, so the widget still handles its own style change.
        return false;
    }
};

TEST(QValidatedLineEdit, InvalidUntilEditedOrFocused)
{
    QValidatedLineEdit edit;
    int styleChanges = 0;
    StyleChangeCounter counter(&styleChanges);
    edit.installEventFilter(&counter);

    edit.setValid(false);
    EXPECT_EQ(edit.styleSheet(), QStringLiteral("background:#FF8080"));
    // Later marks are compared with this count, so changes caused by the first one do not matter.
    const int afterFirst = styleChanges;
    edit.setValid(false);
    EXPECT_EQ(styleChanges, afterFirst) << "a second invalid mark sets no style sheet";

    edit.setText(QStringLiteral("a"));
    EXPECT_TRUE(edit.styleSheet().isEmpty()) << "typing removes the colour";

    edit.setValid(false);
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(&edit, &focusIn);
    EXPECT_TRUE(edit.styleSheet().isEmpty()) << "focus removes the colour";

    edit.setValid(false);
    edit.clear();
    EXPECT_TRUE(edit.styleSheet().isEmpty());
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST(QValueComboBox, ValueIsTheEntryDataInItsRole)
{
    QValueComboBox box;
    box.addItem(QStringLiteral("KUVAR"), 0);
    box.addItem(QStringLiteral("mKUVAR"), 1);
    box.addItem(QStringLiteral("text"), QStringLiteral("Abc"));
    QSignalSpy changed(&box, &QValueComboBox::valueChanged);

    box.setValue(1);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.value().toInt(), 1);
    EXPECT_EQ(changed.count(), 1);

    // Without a match the selection is cleared instead of staying on the earlier entry, and
    // value() turns invalid.
    box.setValue(QStringLiteral("abc"));
    EXPECT_EQ(box.currentIndex(), -1) << "the match is case-sensitive";
    EXPECT_FALSE(box.value().isValid());

    box.setValue(QStringLiteral("Abc"));
    EXPECT_EQ(box.currentIndex(), 2);

    box.setValue(42);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_FALSE(box.value().isValid());

    box.setItemData(0, QStringLiteral("zero"), Qt::ToolTipRole);
    // The role decides which item data both setValue() and value() use; up to here that was the
    // data given to addItem().
    box.setRole(Qt::ToolTipRole);
    box.setValue(QStringLiteral("zero"));
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.value().toString(), QStringLiteral("zero"));

    // Qt's data mapper reads and writes the user property when no other is named, so "value" must
    // be that property for a mapped box to store its data and not its text.
    const QMetaProperty user = box.metaObject()->userProperty();
    ASSERT_TRUE(user.isValid());
    EXPECT_STREQ(user.name(), "value");
}

}  // namespace
