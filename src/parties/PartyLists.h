#pragma once

class QComboBox;

// The client and supplier pick lists of the entry forms (sales, returns,
// purchases, finance) and their "not in the list? edit" buttons.
//
//     FillClientCombo(client_);                       // form created and shown
//     auto* edit = new TMyButton1(0, this, QStringLiteral("若客户不在列表中，点此编辑"),
//                                 [this] { OpenClientList(client_); });
//     const qint64 clientId = ComboId(client_);        // -1 when the list is empty

// Every registered client by name (with its phone in brackets when it has
// one), in registration order, each item
// carrying its Id (read with ComboId); the first is selected.
void FillClientCombo(QComboBox* combo);
// Every registered supplier likewise.
void FillSupplierCombo(QComboBox* combo);

// With permission flag 18, shows the client list window modally and then
// fills `combo` again (first entry selected); without it tells the user
// "您所在的用户组没有权限访问该模块!" and leaves `combo` as it was.
void OpenClientList(QComboBox* combo);
// The same for the supplier list, under permission flag 20.
void OpenSupplierList(QComboBox* combo);
