// A small form with one control of every kind the driver acts on, and a nested form it opens.
#pragma once

#include "data/KeyFilters.h"
#include "data/MessageSeam.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/Named.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zarva::test {

// Dialog that TfrmSample opens. Each of its two buttons ends it with a different ui:: result code,
// so the caller can tell which button was pressed.
class TfrmNested : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNested(QWidget* parent = nullptr) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("内层"));
        auto* layout = new QVBoxLayout(this);
        auto* ok = ui::named<QPushButton>("btnOK", QStringLiteral("确定"));
        layout->addWidget(ok);
        // btnOK shows its message through messageSeam() first and only then closes with kModalOk,
        // so the message appears before the modal run returns to the caller.
        connect(ok, &QPushButton::clicked, this, [this] {
            messageSeam().show("内层已保存", "", MessageButtons::Ok);
            done(ui::kModalOk);
        });
        auto* cancel = ui::named<QPushButton>("btnCancel", QStringLiteral("取消"));
        layout->addWidget(cancel);
        // btnCancel closes with kModalCancel and shows no message. TfrmSample has its own button
        // with the same object name, so the two are told apart only by which dialog holds them.
        connect(cancel, &QPushButton::clicked, this, [this] { done(ui::kModalCancel); });
    }
};

class TfrmSample : public QDialog {
    Q_OBJECT
public:
    TfrmSample()
    {
        setObjectName(QStringLiteral("frmSample"));
        setWindowTitle(QStringLiteral("样例"));
        auto* layout = new QVBoxLayout(this);
        // Returns the widget as QWidget*, so each caller casts it back to the type it just
        // created. Each cast holds only because the argument was built as that type.
        auto add = [layout](QWidget* w) { layout->addWidget(w); return w; };

        edtName = static_cast<ui::Edit*>(add(ui::named<ui::Edit>("edtName")));
        edtName->setMaxBytes(10);
        edtYear = static_cast<ui::Edit*>(add(ui::named<ui::Edit>("edtYear")));
        edtYear->setKeyFilter(FilterDigitKey);
        edtYear->setMaxBytes(4);
        edtCode = static_cast<ui::Edit*>(add(ui::named<ui::Edit>("edtCode")));
        edtCode->setUpperCase(true);
        edtRead = static_cast<ui::Edit*>(add(ui::named<ui::Edit>("edtRead")));
        edtRead->setText(QStringLiteral("固定"));
        edtRead->setReadOnly(true);

        ComboKind = static_cast<QComboBox*>(add(ui::named<QComboBox>("ComboKind")));
        // The first item is a single space. Index -1 then leaves nothing selected, so the combo
        // starts blank rather than on that item.
        ComboKind->addItems({QStringLiteral(" "), QStringLiteral("甲"), QStringLiteral("乙")});
        ComboKind->setCurrentIndex(-1);
        lblKind = static_cast<QLabel*>(add(ui::named<QLabel>("lblKind")));
        // textActivated fires on a user's choice and not on setCurrentIndex, so lblKind stays
        // empty after the -1 above until an item is picked.
        connect(ComboKind, &QComboBox::textActivated, lblKind, &QLabel::setText);

        ComboDesc = static_cast<QComboBox*>(add(ui::named<QComboBox>("ComboDesc")));
        ComboDesc->setEditable(true);
        // descEdit becomes ComboDesc's line edit, and the combo takes ownership of it. It carries
        // no object name and has no member of its own.
        auto* descEdit = new ui::Edit;
        descEdit->setMaxBytes(6);
        ComboDesc->setLineEdit(descEdit);

        listResult = static_cast<QListWidget*>(add(ui::named<QListWidget>("listResult")));
        listResult->addItems({QStringLiteral("1:一"), QStringLiteral("2:二"), QStringLiteral("3:三")});
        // A double-click writes a fixed prefix plus the item's text into lblKind, the same label
        // that the combo, btnAsk and btnNested also write to.
        connect(listResult, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* item) { lblKind->setText(QStringLiteral("双击") + item->text()); });

        mylv = static_cast<QTreeWidget*>(add(ui::named<QTreeWidget>("mylv")));
        mylv->setHeaderLabels({QStringLiteral("序号"), QStringLiteral("姓名")});
        for (const char* name : {"张三", "李四", "王五"}) {
            // The count is read before the new item joins mylv, so the three rows are numbered 1,
            // 2 and 3.
            auto* item = new QTreeWidgetItem(mylv, {QString::number(mylv->topLevelItemCount() + 1), QString::fromUtf8(name)});
            // Column 0 of every row also carries a check box that starts unchecked.
            item->setCheckState(0, Qt::Unchecked);
        }

        pageLab = static_cast<QTabWidget*>(add(ui::named<QTabWidget>("pageLab")));
        pageLab->addTab(ui::named<QWidget>("tabSearch"), QStringLiteral("查找"));
        // edtOnPage sits on the second tab and is held in no member, so it can be reached only
        // through its object name.
        auto* tabNew = ui::named<QWidget>("tabNew");
        auto* newLayout = new QVBoxLayout(tabNew);
        newLayout->addWidget(ui::named<ui::Edit>("edtOnPage"));
        pageLab->addTab(tabNew, QStringLiteral("新建"));

        auto* ask = static_cast<QPushButton*>(add(ui::named<QPushButton>("btnAsk", QStringLiteral("询问"))));
        // A Yes answer closes the form with kModalOk. Any other answer leaves the form open and
        // writes a fixed text into lblKind.
        connect(ask, &QPushButton::clicked, this, [this] {
            if (messageSeam().show("保存吗?", "提示", MessageButtons::YesNo) == MessageAnswer::Yes)
                done(ui::kModalOk);
            else
                lblKind->setText(QStringLiteral("否"));
        });
        auto* nested = static_cast<QPushButton*>(add(ui::named<QPushButton>("btnNested", QStringLiteral("内层"))));
        // Kept for reuse, as forms keep the forms they open again and again.
        auto* inner = new TfrmNested(this);
        // lblKind shows the number runModal returns: kModalOk or kModalCancel, from the inner
        // form's buttons. inner is parented to this form, so it is deleted along with it.
        connect(nested, &QPushButton::clicked, this, [this, inner] { lblKind->setText(QString::number(ui::runModal(*inner))); });
        auto* cancel = static_cast<QPushButton*>(add(ui::named<QPushButton>("btnCancel", QStringLiteral("取消"))));
        connect(cancel, &QPushButton::clicked, this, [this] { done(ui::kModalCancel); });
        // btnOff and btnHidden get no handler and no member. They exist only to present a disabled
        // button and a hidden one.
        add(ui::named<QPushButton>("btnOff", QStringLiteral("禁用")))->setEnabled(false);
        add(ui::named<QPushButton>("btnHidden", QStringLiteral("隐藏")))->hide();
    }

    // Raw pointers into the widget tree. The layout parents every added widget to this dialog,
    // which owns and deletes them.
    ui::Edit* edtName;
    ui::Edit* edtYear;
    ui::Edit* edtCode;
    ui::Edit* edtRead;
    QComboBox* ComboKind;
    QLabel* lblKind;
    QComboBox* ComboDesc;
    QListWidget* listResult;
    QTreeWidget* mylv;
    QTabWidget* pageLab;
};

} // namespace zarva::test
