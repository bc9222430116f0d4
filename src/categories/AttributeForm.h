#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class DepentObj;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QObject;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The attribute form of a category picker: captions and input widgets in
// the picker's scroll area, and the attribute text they stand for.
//
// Attribute text: entries "name=value" joined by "|", in form order; the
// name is the input widget's accessible name. Values may contain neither
// "|" nor "=" (line edits refuse both), numbers are written in fixed
// notation.
//
// New widgets take their value from the preset text (setPreset) by the
// rules of their kind. Lists carry the picker as event filter (it swallows
// wheel turns); date rows connect their check box to the picker's
// setSelectionMode(bool).
class AttributeForm
{
public:
    AttributeForm(QVBoxLayout *layout, QObject *picker);
    ~AttributeForm();
    AttributeForm(const AttributeForm &) = delete;
    AttributeForm &operator=(const AttributeForm &) = delete;

    // Called whenever the seller changes a value of the form (typed, chosen,
    // checked, turned); values the form fills in itself never call it.
    void setEditedCallback(std::function<void()> edited) { m_edited = std::move(edited); }

    // Removes every widget and dependency holder of the form.
    void clear();
    // The attribute text new widgets are filled from.
    void setPreset(const QString &attributeText);
    const QStringList &presetEntries() const { return m_preset; }

    QVBoxLayout *layout() const { return m_layout; }
    const QList<QWidget *> &widgets() const { return m_widgets; }

    QLabel *addCaption(const QString &richText);
    QLineEdit *addLineEdit(const QString &name);
    QSpinBox *addSpinBox(const QString &name, int minimum, int maximum);
    QDoubleSpinBox *addDoubleSpinBox(const QString &name, int decimals, double minimum, double maximum);
    // A list with the placeholder item (user data empty); items are added
    // by the caller, who then calls selectFromPreset().
    QComboBox *addComboBox(const QString &name, const QString &placeholder);
    void selectFromPreset(QComboBox *list) const;
    QCheckBox *addCheckBox(const QString &name, const QString &text);
    // Check box (focus proxy: the date editor) and date editor in one row;
    // the editor starts disabled. format "yyyy", "MM/yyyy" or empty.
    QDateEdit *addDateRow(const QString &name, const QString &format, const QDate &minimum,
                          const QDate &maximum);
    // A list that is not placed yet (a dependent list); it still belongs to
    // the form.
    QComboBox *createDetachedList(const QString &name);
    DepentObj *createHolder();
    void addStretch();

    // The form read as attribute text.
    QString text() const;
    // Empty when complete, else one line naming the first missing attribute.
    QString missingRequired(const QString &platform) const;

    // --- The attribute text format ---------------------------------------
    static QStringList entries(const QString &attributeText);
    static QString entryName(const QString &entry);
    static QString entryValue(const QString &entry);
    // The value of the first entry named name; found tells whether there is one.
    static QString firstValue(const QStringList &entries, const QString &name, bool *found);
    // Fixed notation, "." as decimal point, no trailing zeros.
    static QString formatNumber(double value);

private:
    void append(QWidget *widget);
    void prepareList(QComboBox *list, const QString &name);
    // Connects the seller's change of the widget (after its preset value).
    void watch(QLineEdit *edit);
    void watch(QSpinBox *box);
    void watch(QDoubleSpinBox *box);
    void watch(QComboBox *list);
    void watch(QCheckBox *box);
    void watch(QDateEdit *edit);
    void edited() const;

    QVBoxLayout *m_layout;
    QObject *m_picker;
    QList<QWidget *> m_widgets;
    std::vector<std::unique_ptr<DepentObj>> m_holders;
    QStringList m_preset;
    std::function<void()> m_edited;
};
