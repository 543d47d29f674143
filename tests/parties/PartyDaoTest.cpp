/*
 * Exercises the client and supplier DAOs against a test database: the name, source and grade
 * filters of the grid statements; storing, changing and deleting rows; the mail lists; and the
 * refusal of a save made from an older read. The fixture's helpers insert rows through the DAOs.
 * They read back only the first column of a grid statement, so each test compares lists of names
 * in the order the statement returns them. The tables start empty, as the row counts after each
 * delete show.
 */
#include "dao/ClientDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/EmployeeDao.h"
#include "dao/SupplierDao.h"
#include "support/DbTest.h"

#include <QSqlQuery>

#include <functional>
#include <vector>

namespace {

class PartyDaoTest : public DbTest {
protected:
    // Codes ids of the seeded lists.
    static constexpr qint64 Mall = 11, Offline = 14, GradeA = 16, GradeB = 17;
    static constexpr qint64 SupplierAAA = 19, SupplierA = 21;

    // Inserts a client through ClientDao and returns its id. LastInsertId is read from the same
    // dao instance that did the insert.
    static qint64 Client(const QString& name, qint64 type = Mall, qint64 level = GradeA,
                         const QString& email = {}) {
        ClientInfo info;
        info.ClientName = name;
        info.ClientType = type;
        info.ClientLevel = level;
        info.EMail = email;
        ClientDao dao;
        dao.AddClient(info);
        return dao.LastInsertId();
    }
    static qint64 Supplier(const QString& name, qint64 type = Mall, qint64 level = SupplierAAA) {
        SupplierInfo info;
        info.SupplierName = name;
        info.SupplierType = type;
        info.SupplierLevel = level;
        SupplierDao dao;
        dao.AddSupplier(info);
        return dao.LastInsertId();
    }
    // The first column of every row of a grid statement.
    static QStringList Names(const SqlStatement& statement) {
        // The statement is opened on the shared connection. OpenSql fills `query`, which is then
        // walked row by row.
        QSqlQuery query(DBMgr::Instance().GetConnection());
        BaseDao().OpenSql(query, statement);
        QStringList names;
        while (query.next())
            names << query.value(0).toString();
        return names;
    }
    // A type or level of -1 leaves that filter off, as the tests that pass only a name rely on.
    static QStringList Clients(const QString& name, qint64 type = -1, qint64 level = -1) {
        return Names(ClientDao::GetClientQrySql(name, type, level));
    }
    static QStringList Suppliers(const QString& name, qint64 type = -1, qint64 level = -1) {
        return Names(SupplierDao::GetSupplierQrySql(name, type, level));
    }
};

TEST_F(PartyDaoTest, TheNameFilterMatchesTheTypedTextLiterally) {
    // The six names are chosen so that a wildcard reading would match more than one. A '%' pattern
    // would hit all six, '0%' would also hit 500折扣, and '_' would hit every name. Each expectation
    // lists exactly one name, so %, _ and the backslash are matched as plain characters.
    for (const char* name : {"50%折扣", "500折扣", "a_b", "axb", "C:\\x", "张三丰"})
        Client(QString::fromUtf8(name));
    EXPECT_EQ(Clients(QStringLiteral("%")), QStringList{"50%折扣"});
    EXPECT_EQ(Clients(QStringLiteral("0%")), QStringList{"50%折扣"});
    EXPECT_EQ(Clients(QStringLiteral("_")), QStringList{"a_b"});
    EXPECT_EQ(Clients(QStringLiteral("\\")), QStringList{"C:\\x"});
    EXPECT_EQ(Clients(QStringLiteral("  三 ")), QStringList{"张三丰"}); // trimmed for clients
    // "0", empty and blanks are no filter at all.
    for (const char* none : {"0", "", "   "})
        EXPECT_EQ(Clients(QString::fromUtf8(none)).size(), 6) << none;
}

// Unlike the client filter, the supplier name is not trimmed. A leading blank stays part of the
// text sought, while "0" still means no filter.
TEST_F(PartyDaoTest, SupplierNamesAreSoughtWithTheirBlanks) {
    Supplier(QStringLiteral("华联百货"));
    Supplier(QStringLiteral("东方 华联"));
    EXPECT_EQ(Suppliers(QStringLiteral("华联")), (QStringList{"华联百货", "东方 华联"}));
    EXPECT_EQ(Suppliers(QStringLiteral(" 华联")), QStringList{"东方 华联"});
    EXPECT_EQ(Suppliers(QStringLiteral("0")).size(), 2);
}

// The name, source and grade filters combine, so 丙 with Offline and GradeB matches nothing.
TEST_F(PartyDaoTest, SourceAndGradeFiltersAndRowsWithoutCodes) {
    Client(QStringLiteral("甲"), Mall, GradeA);
    Client(QStringLiteral("乙"), Offline, GradeB);
    Client(QStringLiteral("丙"), Offline, GradeA);
    Client(QStringLiteral("无来源"), 99, GradeA); // no Codes row: not listed, still picked
    EXPECT_EQ(Clients(QString(), Offline), (QStringList{"乙", "丙"}));
    EXPECT_EQ(Clients(QString(), -1, GradeA), (QStringList{"甲", "丙"}));
    EXPECT_EQ(Clients(QStringLiteral("丙"), Offline, GradeB), QStringList());
    EXPECT_EQ(Clients(QString()), (QStringList{"甲", "乙", "丙"}));
    QStringList picked;
    for (const ClientInfo& info : ClientDao().GetClientList())
        picked << info.ClientName;
    EXPECT_EQ(picked, (QStringList{"甲", "乙", "丙", "无来源"}));

    Supplier(QStringLiteral("一"), Mall, SupplierA);
    Supplier(QStringLiteral("二"), Offline, SupplierAAA);
    EXPECT_EQ(Suppliers(QString(), Offline), QStringList{"二"});
    EXPECT_EQ(Suppliers(QString(), -1, SupplierA), QStringList{"一"});
}

TEST_F(PartyDaoTest, RecordsAreStoredChangedAndDeletedAsGiven) {
    ClientInfo client;
    // The name holds quotes, a semicolon and SQL text, and the address has leading and trailing
    // blanks. The grid row must give each back unchanged.
    client.ClientName = QStringLiteral("O'Brien \"张三\" ; drop table ClientInfo");
    client.ClientType = Offline;
    client.Phone = QStringLiteral("13812345678");
    client.EMail = QStringLiteral("ob@shop.cn");
    client.QQ = QStringLiteral("12345");
    client.MSN = QStringLiteral("ob@live.cn");
    client.WangWang = QStringLiteral("ob_ww");
    client.ClientLevel = GradeB;
    client.Addr = QStringLiteral(" 北京路 1号 ");
    client.Rem = QStringLiteral("line1\nline2");
    ClientDao dao;
    dao.AddClient(client);
    client.Id = dao.LastInsertId();
    QSqlQuery query(DBMgr::Instance().GetConnection());
    // The search text itself holds a double quote and matches inside the name.
    dao.OpenSql(query, ClientDao::GetClientQrySql(QStringLiteral("Brien \"张"), -1, -1));
    ASSERT_TRUE(query.next());
    // The client grid column order is name, source text, phone, mail, QQ, MSN, WangWang, grade
    // text, address and remark, with the id in column 10.
    const QStringList expected = {client.ClientName, "线下门店", client.Phone,    client.EMail,
                                  client.QQ,         client.MSN, client.WangWang, "B",
                                  client.Addr,       client.Rem};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(query.value(i).toString(), expected[i]) << i;
    EXPECT_EQ(query.value(10).toLongLong(), client.Id);
    EXPECT_FALSE(query.next());

    client.Addr = QStringLiteral("'; --");
    dao.UpdateClient(client);
    // Only one client exists at this point, so the single-row select reads the updated address.
    EXPECT_EQ(Value("select Addr from ClientInfo").toString(), QStringLiteral("'; --"));
    QStringList mails{QStringLiteral("before")};
    Client(QStringLiteral("无邮箱"));
    // GetClientEMails appends to the list it is given, keeping "before". It adds one entry per
    // client, including an empty one for the client stored without mail.
    dao.GetClientEMails(mails);
    EXPECT_EQ(mails, (QStringList{"before", "ob@shop.cn", ""}));
    dao.DeleteClient(client.Id);
    // Deleting by id leaves only the client without mail.
    EXPECT_EQ(Count(QStringLiteral("ClientInfo")), 1);

    SupplierInfo supplier;
    supplier.SupplierName = QStringLiteral("O'Neil 贸易");
    supplier.Addr = QStringLiteral("上海");
    supplier.SupplierType = Mall;
    supplier.SupplierLevel = SupplierA;
    supplier.Phone = QStringLiteral("0571-8888");
    supplier.MobilePhone = QStringLiteral("13912345678");
    supplier.EMail = QStringLiteral("on@shop.cn");
    supplier.QQ = QStringLiteral("999");
    supplier.WangWang = QStringLiteral("on_ww");
    supplier.Rem = QStringLiteral("备注");
    SupplierDao suppliers;
    suppliers.AddSupplier(supplier);
    supplier.Id = suppliers.LastInsertId();
    suppliers.OpenSql(query, SupplierDao::GetSupplierQrySql(QStringLiteral("O'N"), -1, -1));
    ASSERT_TRUE(query.next());
    // The supplier grid orders its columns differently: address comes second, and the source and
    // grade texts come before the phones. The id is again in column 10.
    const QStringList columns = {
        supplier.SupplierName, supplier.Addr,        "网上商城",     "A",
        supplier.Phone,        supplier.MobilePhone, supplier.EMail, supplier.QQ,
        supplier.WangWang,     supplier.Rem};
    for (int i = 0; i < columns.size(); ++i)
        EXPECT_EQ(query.value(i).toString(), columns[i]) << i;
    EXPECT_EQ(query.value(10).toLongLong(), supplier.Id);
    supplier.Rem = QStringLiteral("改");
    suppliers.UpdateSupplier(supplier);
    EXPECT_EQ(Value("select Rem from SupplierInfo").toString(), QStringLiteral("改"));
    QStringList supplierMails;
    suppliers.GetSupplierEMails(supplierMails);
    EXPECT_EQ(supplierMails, QStringList{"on@shop.cn"});
    // With a single supplier stored, the first entry of the list is this one.
    EXPECT_EQ(SupplierDao().GetSupplierList().value(0).SupplierName, supplier.SupplierName);
    suppliers.DeleteSupplier(supplier.Id);
    EXPECT_EQ(Count(QStringLiteral("SupplierInfo")), 0);
}

// Two workstations open the same row; the one that saves second is told and
// overwrites nothing, and saves once it has read the row again.
TEST_F(PartyDaoTest, ASaveOverAnotherWorkstationsNewerSaveIsRefused) {
    // Each register gives its table name and a way to add one row and return its id. Its editor
    // reads the row at once but saves only when the returned closure is called.
    struct Register {
        const char* table;
        std::function<qint64()> add;
        // Reads row `id`, sets its remark to `rem` and saves it.
        std::function<std::function<void()>(qint64 id, const QString& rem)> editor;
    };
    const std::vector<Register> registers = {
        {"ClientInfo", [] { return Client(QStringLiteral("张三")); },
         [](qint64 id, const QString& rem) {
             ClientInfo info = ClientDao().GetClient(id);
             info.Rem = rem;
             // The closure captures the record as read, so calling it later saves that older
             // snapshot.
             return std::function<void()>([info] { ClientDao().UpdateClient(info); });
         }},
        {"SupplierInfo", [] { return Supplier(QStringLiteral("华联")); },
         [](qint64 id, const QString& rem) {
             SupplierInfo info = SupplierDao().GetSupplier(id);
             info.Rem = rem;
             return std::function<void()>([info] { SupplierDao().UpdateSupplier(info); });
         }},
        {"EmployeeInfo",
         [] {
             EmployeeInfo info;
             info.EmployeeName = QStringLiteral("小王");
             EmployeeDao dao;
             dao.InsertEmployee(info);
             // InsertEmployee yields no id here, so the largest Id in the table is taken.
             return qint64(Value("select max(Id) from EmployeeInfo").toLongLong());
         },
         [](qint64 id, const QString& rem) {
             EmployeeInfo info = EmployeeDao().GetEmployee(id);
             info.Rem = rem;
             return std::function<void()>([info] { EmployeeDao().UpdateEmployee(info); });
         }},
    };
    for (const Register& r : registers) {
        SCOPED_TRACE(r.table);
        const qint64 id = r.add();
        const auto remark = [&] {
            // The select is built from the register's fixed table name and the numeric id.
            return Value(QStringLiteral("select Rem from %1 where Id = %2")
                             .arg(QLatin1String(r.table))
                             .arg(id))
                .toString();
        };
        // Both editors read before either saves, so both hold the same state of the row. The
        // counter save goes first and makes the office snapshot out of date.
        const auto counter = r.editor(id, QStringLiteral("柜台"));
        const auto office = r.editor(id, QStringLiteral("办公室"));
        counter();
        try {
            office();
            ADD_FAILURE() << "the older save was stored";
        } catch (const DbError& e) {
            // The refused save must carry code Stale and its fixed message.
            EXPECT_EQ(e.Code(), DbError::Stale);
            EXPECT_EQ(e.Reason(), QStringLiteral("该信息已被其他用户修改,请刷新后重试"));
        }
        // The stored remark is still the counter's, so the refused save changed nothing.
        EXPECT_EQ(remark(), QStringLiteral("柜台"));
        // A fresh editor reads the row again, now holding the counter save, and its save is
        // accepted.
        r.editor(id, QStringLiteral("办公室"))();
        EXPECT_EQ(remark(), QStringLiteral("办公室"));
    }
}

} // namespace
