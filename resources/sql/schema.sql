-- Vendalo database schema. Dates are ISO text (YYYY-MM-DD), times HH:MM:SS.
-- Amounts are REAL; yes/no columns are 0/1 integers.

-- The schema version; src/dao/UpgradeSteps.cpp takes older files here step by step.
PRAGMA user_version = 8;

-- Catalogue
CREATE TABLE ProductDefine (
    Id           INTEGER PRIMARY KEY AUTOINCREMENT,
    Pdt_Name     TEXT NOT NULL DEFAULT '',
    Pdt_FullName TEXT NOT NULL DEFAULT '',
    ParentCode   TEXT NOT NULL,
    PdtCode      TEXT NOT NULL,
    PdtCodeInt   INTEGER NOT NULL DEFAULT 0,
    PdtIndex     INTEGER NOT NULL DEFAULT 0,
    SortFlg      INTEGER NOT NULL DEFAULT 0,
    Rem          TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX ProductDefine_Code ON ProductDefine (PdtCode);
CREATE INDEX ProductDefine_Parent ON ProductDefine (ParentCode, PdtIndex);
CREATE INDEX ProductDefine_Name ON ProductDefine (Pdt_Name, PdtCode) WHERE SortFlg = 1;

CREATE TABLE PdtStyle (
    Id         INTEGER PRIMARY KEY AUTOINCREMENT,
    PdtCode    TEXT NOT NULL,
    StyleCode  TEXT NOT NULL DEFAULT '',
    StyleId    INTEGER NOT NULL,
    StyleIndex INTEGER NOT NULL DEFAULT 0   -- binding order within the product
);
CREATE INDEX PdtStyle_Pdt ON PdtStyle (PdtCode, StyleIndex);
CREATE INDEX PdtStyle_Style ON PdtStyle (StyleId);

CREATE TABLE StyleDefine (
    Id        INTEGER PRIMARY KEY AUTOINCREMENT,
    StyleCode TEXT NOT NULL DEFAULT '',
    StyleName TEXT NOT NULL
);
CREATE INDEX StyleDefine_Name ON StyleDefine (StyleName);

CREATE TABLE AllStyle (
    Id       INTEGER PRIMARY KEY AUTOINCREMENT,
    ItemName TEXT NOT NULL,
    StyleId  INTEGER NOT NULL
);
CREATE INDEX AllStyle_Style ON AllStyle (StyleId, ItemName);

CREATE TABLE PdtStyleStringMap (
    PdtStyleString     TEXT PRIMARY KEY,
    PdtStyleStringName TEXT NOT NULL DEFAULT ''
);

-- Stock and its value
CREATE TABLE PdtCount (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    PdtCount       REAL NOT NULL DEFAULT 0,
    PdtPrice       REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX PdtCount_Pair ON PdtCount (PdtCode, PdtStyleString);

CREATE TABLE PdtCost (
    Id        INTEGER PRIMARY KEY AUTOINCREMENT,
    CostYear  INTEGER NOT NULL,
    CostMonth INTEGER NOT NULL,
    PdtPrice  REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX PdtCost_Month ON PdtCost (CostYear, CostMonth);

-- The money moved in each month (received less paid), kept by every posting:
-- the balance sheet's cash without reading every record.
CREATE TABLE CashMonth (
    Id         INTEGER PRIMARY KEY AUTOINCREMENT,
    CashYear   INTEGER NOT NULL,
    CashMonth  INTEGER NOT NULL,
    CashAmount REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX CashMonth_Month ON CashMonth (CashYear, CashMonth);

-- Trade records
CREATE TABLE PdtIncRecord (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    IncDate        TEXT NOT NULL,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    IncCount       REAL NOT NULL DEFAULT 0,
    IncPrice       REAL NOT NULL DEFAULT 0,
    ExtraPay       REAL NOT NULL DEFAULT 0,
    ActuallyPay    REAL NOT NULL DEFAULT 0,
    ShouldPay      REAL NOT NULL DEFAULT 0,
    SupplierId     INTEGER NOT NULL DEFAULT -1,
    OperatorId     INTEGER NOT NULL DEFAULT -1,
    Rem            TEXT NOT NULL DEFAULT ''
);
CREATE INDEX PdtIncRecord_Date ON PdtIncRecord (IncDate);
CREATE INDEX PdtIncRecord_Pdt ON PdtIncRecord (PdtCode, IncDate);
CREATE INDEX PdtIncRecord_Supplier ON PdtIncRecord (SupplierId, IncDate);

CREATE TABLE SupplierPdtReturn (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    ReturnDate     TEXT NOT NULL,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    ReturnCount    REAL NOT NULL DEFAULT 0,
    ReturnPrice    REAL NOT NULL DEFAULT 0,
    ExtraPay       REAL NOT NULL DEFAULT 0,
    Profit         REAL NOT NULL DEFAULT 0,
    ActuallyIncome REAL NOT NULL DEFAULT 0,
    ShouldIncome   REAL NOT NULL DEFAULT 0,
    SupplierId     INTEGER NOT NULL DEFAULT -1,
    OperatorId     INTEGER NOT NULL DEFAULT -1,
    Rem            TEXT NOT NULL DEFAULT ''
);
CREATE INDEX SupplierPdtReturn_Date ON SupplierPdtReturn (ReturnDate);
CREATE INDEX SupplierPdtReturn_Pdt ON SupplierPdtReturn (PdtCode, ReturnDate);
CREATE INDEX SupplierPdtReturn_Supplier ON SupplierPdtReturn (SupplierId, ReturnDate);

CREATE TABLE PdtDecRecord (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    PdtCount       REAL NOT NULL DEFAULT 0,
    PdtPrice       REAL NOT NULL DEFAULT 0,
    PdtProfit      REAL NOT NULL DEFAULT 0,
    ExtraPay       REAL NOT NULL DEFAULT 0,
    ActuallyIncome REAL NOT NULL DEFAULT 0,
    ShouldIncome   REAL NOT NULL DEFAULT 0,
    DecDate        TEXT NOT NULL,
    SaleId         INTEGER NOT NULL DEFAULT -1,
    ClientId       INTEGER NOT NULL DEFAULT -1,
    ClientFromType INTEGER NOT NULL DEFAULT -1,
    Rem            TEXT NOT NULL DEFAULT ''
);
CREATE INDEX PdtDecRecord_Date ON PdtDecRecord (DecDate);
CREATE INDEX PdtDecRecord_Pdt ON PdtDecRecord (PdtCode, DecDate);
CREATE INDEX PdtDecRecord_Client ON PdtDecRecord (ClientId, DecDate);
CREATE INDEX PdtDecRecord_Sale ON PdtDecRecord (SaleId, DecDate);

CREATE TABLE ClientPdtReturn (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    PdtCount       REAL NOT NULL DEFAULT 0,
    PdtPrice       REAL NOT NULL DEFAULT 0,
    PdtProfit      REAL NOT NULL DEFAULT 0,
    ExtraPay       REAL NOT NULL DEFAULT 0,
    ActuallyPay    REAL NOT NULL DEFAULT 0,
    ShouldPay      REAL NOT NULL DEFAULT 0,
    ReturnDate     TEXT NOT NULL,
    SaleId         INTEGER NOT NULL DEFAULT -1,
    ClientId       INTEGER NOT NULL DEFAULT -1,
    ClientFromType INTEGER NOT NULL DEFAULT -1,
    Rem            TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ClientPdtReturn_Date ON ClientPdtReturn (ReturnDate);
CREATE INDEX ClientPdtReturn_Pdt ON ClientPdtReturn (PdtCode, ReturnDate);
CREATE INDEX ClientPdtReturn_Client ON ClientPdtReturn (ClientId, ReturnDate);

CREATE TABLE PdtLoss (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    PdtCount       REAL NOT NULL DEFAULT 0,
    PdtPrice       REAL NOT NULL DEFAULT 0,
    LossDate       TEXT NOT NULL,
    OperatorId     INTEGER NOT NULL DEFAULT -1,
    Rem            TEXT NOT NULL DEFAULT ''
);
CREATE INDEX PdtLoss_Date ON PdtLoss (LossDate);
CREATE INDEX PdtLoss_Pdt ON PdtLoss (PdtCode, LossDate);

CREATE TABLE PdtChange (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    PdtCount       REAL NOT NULL DEFAULT 0,   -- positive: transfer in, negative: transfer out
    PdtPrice       REAL NOT NULL DEFAULT 0,
    ChangeDate     TEXT NOT NULL,
    OperatorId     INTEGER NOT NULL DEFAULT -1,
    Rem            TEXT NOT NULL DEFAULT ''
);
CREATE INDEX PdtChange_Date ON PdtChange (ChangeDate);
CREATE INDEX PdtChange_Pdt ON PdtChange (PdtCode, ChangeDate);

-- Value a stock row gives up when a posting leaves its count at exactly 0
-- (positive: a gain), with the record of the posting that caused it.
CREATE TABLE PdtCostAdjust (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    AdjustDate     TEXT NOT NULL,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    AdjustAmount   REAL NOT NULL DEFAULT 0,
    PostingTable   TEXT NOT NULL,
    PostingId      INTEGER NOT NULL
);
CREATE INDEX PdtCostAdjust_Date ON PdtCostAdjust (AdjustDate);
CREATE INDEX PdtCostAdjust_Posting ON PdtCostAdjust (PostingTable, PostingId);

-- Stock corrections: the row before and after, and the change of the whole
-- stock value (a counting difference).
CREATE TABLE PdtCountCorrect (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    CorrectDate    TEXT NOT NULL,
    PdtCode        TEXT NOT NULL,
    OldStyleString TEXT NOT NULL DEFAULT '',
    PdtStyleString TEXT NOT NULL DEFAULT '',
    OldCount       REAL NOT NULL DEFAULT 0,
    OldPrice       REAL NOT NULL DEFAULT 0,
    NewCount       REAL NOT NULL DEFAULT 0,
    NewPrice       REAL NOT NULL DEFAULT 0,
    DiffAmount     REAL NOT NULL DEFAULT 0,
    OperatorId     INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX PdtCountCorrect_Date ON PdtCountCorrect (CorrectDate);

-- Month summaries, kept by every posting in its own transaction and checked
-- against the records by the ledger check: year-wide statements read a row
-- per month instead of every record. Each column is the sum over the month's
-- records of what its comment says, reversals included (with their signs).
-- Per product and variant: sales, client returns, returns to suppliers
-- (Back*), purchases, losses, transfers in and out, cost adjustments.
-- *Amount: count x price; *Cost: the value at cost price; *Profit: the
-- record's profit.
CREATE TABLE PdtMonthSum (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    SumYear        INTEGER NOT NULL,
    SumMonth       INTEGER NOT NULL,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    SellCount      REAL NOT NULL DEFAULT 0,
    SellAmount     REAL NOT NULL DEFAULT 0,
    SellExtra      REAL NOT NULL DEFAULT 0,
    SellCost       REAL NOT NULL DEFAULT 0,
    SellProfit     REAL NOT NULL DEFAULT 0,
    ReturnCount    REAL NOT NULL DEFAULT 0,
    ReturnAmount   REAL NOT NULL DEFAULT 0,
    ReturnExtra    REAL NOT NULL DEFAULT 0,
    ReturnCost     REAL NOT NULL DEFAULT 0,
    ReturnProfit   REAL NOT NULL DEFAULT 0,
    BackCount      REAL NOT NULL DEFAULT 0,
    BackAmount     REAL NOT NULL DEFAULT 0,
    BackExtra      REAL NOT NULL DEFAULT 0,
    BackCost       REAL NOT NULL DEFAULT 0,
    BackProfit     REAL NOT NULL DEFAULT 0,
    BuyCount       REAL NOT NULL DEFAULT 0,
    BuyAmount      REAL NOT NULL DEFAULT 0,
    BuyExtra       REAL NOT NULL DEFAULT 0,
    LossCount      REAL NOT NULL DEFAULT 0,
    LossValue      REAL NOT NULL DEFAULT 0,
    InCount        REAL NOT NULL DEFAULT 0,
    InValue        REAL NOT NULL DEFAULT 0,
    OutCount       REAL NOT NULL DEFAULT 0,
    OutValue       REAL NOT NULL DEFAULT 0,
    CostAdjust     REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX PdtMonthSum_Key ON PdtMonthSum (SumYear, SumMonth, PdtCode, PdtStyleString);
CREATE INDEX PdtMonthSum_Pdt ON PdtMonthSum (PdtCode, SumYear, SumMonth);

-- Per client or supplier (both -1: walk-in clients and income without a
-- party): trade amounts, money received and paid, and the move of the
-- party's balance (positive: the party owes more).
CREATE TABLE PartyMonthSum (
    Id           INTEGER PRIMARY KEY AUTOINCREMENT,
    SumYear      INTEGER NOT NULL,
    SumMonth     INTEGER NOT NULL,
    ClientId     INTEGER NOT NULL DEFAULT -1,
    SupplierId   INTEGER NOT NULL DEFAULT -1,
    SellAmount   REAL NOT NULL DEFAULT 0,
    SellProfit   REAL NOT NULL DEFAULT 0,
    ReturnAmount REAL NOT NULL DEFAULT 0,
    BuyAmount    REAL NOT NULL DEFAULT 0,
    BackAmount   REAL NOT NULL DEFAULT 0,
    MoneyIn      REAL NOT NULL DEFAULT 0,
    MoneyOut     REAL NOT NULL DEFAULT 0,
    OpenMove     REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX PartyMonthSum_Key ON PartyMonthSum (SumYear, SumMonth, ClientId, SupplierId);
CREATE INDEX PartyMonthSum_Party ON PartyMonthSum (ClientId, SupplierId, SumYear, SumMonth);

-- Per month: the profit table's columns with their signs, the sales amount,
-- the value of transfers (in less out), the money received and paid, the
-- records that count in the profit table and every record a posting wrote.
CREATE TABLE MonthSum (
    Id            INTEGER PRIMARY KEY AUTOINCREMENT,
    SumYear       INTEGER NOT NULL,
    SumMonth      INTEGER NOT NULL,
    SellIncome    REAL NOT NULL DEFAULT 0,
    SellCost      REAL NOT NULL DEFAULT 0,
    ReturnIncome  REAL NOT NULL DEFAULT 0,
    ReturnCost    REAL NOT NULL DEFAULT 0,
    BackIncome    REAL NOT NULL DEFAULT 0,
    BackCost      REAL NOT NULL DEFAULT 0,
    OtherIn       REAL NOT NULL DEFAULT 0,
    OtherOut      REAL NOT NULL DEFAULT 0,
    LossValue     REAL NOT NULL DEFAULT 0,
    CostAdjust    REAL NOT NULL DEFAULT 0,
    CountDiff     REAL NOT NULL DEFAULT 0,
    SellAmount    REAL NOT NULL DEFAULT 0,
    TransferValue REAL NOT NULL DEFAULT 0,
    MoneyIn       REAL NOT NULL DEFAULT 0,
    MoneyOut      REAL NOT NULL DEFAULT 0,
    ProfitRows    INTEGER NOT NULL DEFAULT 0,
    Postings      INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX MonthSum_Month ON MonthSum (SumYear, SumMonth);

-- Balances of clients and suppliers: positive, the party owes the shop.
CREATE TABLE ShouldIncomeAmount (
    Id                 INTEGER PRIMARY KEY AUTOINCREMENT,
    ClientId           INTEGER NOT NULL DEFAULT -1,
    SupplierId         INTEGER NOT NULL DEFAULT -1,
    ShouldIncomeAmount REAL NOT NULL DEFAULT 0,
    ShouldIncomeType   INTEGER NOT NULL
);
CREATE UNIQUE INDEX ShouldIncomeAmount_Party ON ShouldIncomeAmount (ClientId, SupplierId);

CREATE TABLE ShouldIncomeHistory (
    Id                 INTEGER PRIMARY KEY AUTOINCREMENT,
    ShouldIncomeYear   INTEGER NOT NULL,
    ShouldIncomeMonth  INTEGER NOT NULL,
    ClientId           INTEGER NOT NULL DEFAULT -1,
    SupplierId         INTEGER NOT NULL DEFAULT -1,
    ShouldIncomeAmount REAL NOT NULL DEFAULT 0,
    ShouldIncomeType   INTEGER NOT NULL
);
CREATE UNIQUE INDEX ShouldIncomeHistory_Party
    ON ShouldIncomeHistory (ClientId, SupplierId, ShouldIncomeYear, ShouldIncomeMonth);
CREATE INDEX ShouldIncomeHistory_Month ON ShouldIncomeHistory (ShouldIncomeYear, ShouldIncomeMonth);

CREATE TABLE OtherIncome (
    Id           INTEGER PRIMARY KEY AUTOINCREMENT,
    IncomeDate   TEXT NOT NULL,
    IncomeType   INTEGER NOT NULL,
    IncomeAmount REAL NOT NULL DEFAULT 0,   -- positive: income, negative: expense
    ClientId     INTEGER NOT NULL DEFAULT -1,
    SupplierId   INTEGER NOT NULL DEFAULT -1,
    EmployeeId   INTEGER NOT NULL DEFAULT -1,
    OperatorId   INTEGER NOT NULL DEFAULT -1,
    Rem          TEXT NOT NULL DEFAULT ''
);
CREATE INDEX OtherIncome_Date ON OtherIncome (IncomeDate);
CREATE INDEX OtherIncome_Type ON OtherIncome (IncomeType, IncomeDate);
CREATE INDEX OtherIncome_Client ON OtherIncome (ClientId, IncomeDate);
CREATE INDEX OtherIncome_Supplier ON OtherIncome (SupplierId, IncomeDate);
CREATE INDEX OtherIncome_Employee ON OtherIncome (EmployeeId, IncomeDate);

CREATE TABLE MonthInc (
    Id INTEGER PRIMARY KEY
);

-- Clients and suppliers
CREATE TABLE ClientInfo (
    Id          INTEGER PRIMARY KEY AUTOINCREMENT,
    ClientType  INTEGER NOT NULL DEFAULT -1,
    ClientName  TEXT NOT NULL,
    Phone       TEXT NOT NULL DEFAULT '',
    EMail       TEXT NOT NULL DEFAULT '',
    QQ          TEXT NOT NULL DEFAULT '',
    MSN         TEXT NOT NULL DEFAULT '',
    WangWang    TEXT NOT NULL DEFAULT '',
    ClientLevel INTEGER NOT NULL DEFAULT -1,
    Addr        TEXT NOT NULL DEFAULT '',
    Rem         TEXT NOT NULL DEFAULT '',
    RowVersion  INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ClientInfo_Name ON ClientInfo (ClientName);

CREATE TABLE SupplierInfo (
    Id            INTEGER PRIMARY KEY AUTOINCREMENT,
    SupplierName  TEXT NOT NULL,
    Addr          TEXT NOT NULL DEFAULT '',
    SupplierType  INTEGER NOT NULL DEFAULT -1,
    SupplierLevel INTEGER NOT NULL DEFAULT -1,
    Phone         TEXT NOT NULL DEFAULT '',
    MobilePhone   TEXT NOT NULL DEFAULT '',
    EMail         TEXT NOT NULL DEFAULT '',
    QQ            TEXT NOT NULL DEFAULT '',
    WangWang      TEXT NOT NULL DEFAULT '',
    Rem           TEXT NOT NULL DEFAULT '',
    RowVersion    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX SupplierInfo_Name ON SupplierInfo (SupplierName);

-- Staff
CREATE TABLE EmployeeInfo (
    Id           INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeName TEXT NOT NULL,
    EmployeeType INTEGER NOT NULL DEFAULT -1,
    EMail        TEXT NOT NULL DEFAULT '',
    MSN          TEXT NOT NULL DEFAULT '',
    QQ           TEXT NOT NULL DEFAULT '',
    WangWang     TEXT NOT NULL DEFAULT '',
    Phone        TEXT NOT NULL DEFAULT '',
    Salary       REAL NOT NULL DEFAULT 0,
    Rem          TEXT NOT NULL DEFAULT '',
    DeleteFlg    INTEGER NOT NULL DEFAULT 0,
    RowVersion   INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE EmployeeWork (
    Id          INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeId  INTEGER NOT NULL,
    WorkDate    TEXT NOT NULL,
    WorkTime    TEXT,
    OffWorkTime TEXT,
    WorkState   INTEGER NOT NULL
);
CREATE UNIQUE INDEX EmployeeWork_Day ON EmployeeWork (EmployeeId, WorkDate);

CREATE TABLE WorkDays (
    Id    INTEGER PRIMARY KEY AUTOINCREMENT,
    YY    INTEGER NOT NULL,
    Mon1  INTEGER, Mon2  INTEGER, Mon3  INTEGER, Mon4  INTEGER,
    Mon5  INTEGER, Mon6  INTEGER, Mon7  INTEGER, Mon8  INTEGER,
    Mon9  INTEGER, Mon10 INTEGER, Mon11 INTEGER, Mon12 INTEGER
);
CREATE UNIQUE INDEX WorkDays_Year ON WorkDays (YY);

-- Users, logins and authority
CREATE TABLE AuthGroup (
    Id            INTEGER PRIMARY KEY AUTOINCREMENT,
    AuthGroupId   INTEGER NOT NULL DEFAULT -1,   -- -1: made by users; other: built in
    AuthGroupName TEXT NOT NULL,
    AuthString    TEXT NOT NULL DEFAULT ''
);

CREATE TABLE AdminUser (
    Id       INTEGER PRIMARY KEY AUTOINCREMENT,
    UserName TEXT NOT NULL
);
CREATE INDEX AdminUser_Name ON AdminUser (UserName);

CREATE TABLE SysUser (
    Id            INTEGER PRIMARY KEY AUTOINCREMENT,
    UserName      TEXT NOT NULL,
    UserIdInGroup INTEGER NOT NULL,
    AuthGroupId   INTEGER NOT NULL
);
CREATE INDEX SysUser_InGroup ON SysUser (UserIdInGroup, AuthGroupId);

CREATE TABLE LoginUser (
    Id        INTEGER PRIMARY KEY AUTOINCREMENT,
    LoginName TEXT NOT NULL,
    LoginPass TEXT NOT NULL DEFAULT '',   -- argon2id hash; empty: no password
    UserId    INTEGER NOT NULL
);
CREATE INDEX LoginUser_Name ON LoginUser (LoginName);
CREATE INDEX LoginUser_User ON LoginUser (UserId);

-- Code lists and settings
CREATE TABLE Codes (
    Id        INTEGER PRIMARY KEY,
    Code      TEXT NOT NULL,
    ShortName TEXT NOT NULL DEFAULT '',
    FullName  TEXT NOT NULL DEFAULT ''
);
CREATE INDEX Codes_Code ON Codes (Code, Id);

CREATE TABLE SysSetting (
    SettingType  TEXT PRIMARY KEY,
    SettingValue TEXT NOT NULL DEFAULT ''
);

-- What administrators did (period close, reopening, opening cash): rows are
-- only ever added.
CREATE TABLE OperationLog (
    Id         INTEGER PRIMARY KEY AUTOINCREMENT,
    LogTime    TEXT NOT NULL,   -- YYYY-MM-DD HH:MM:SS
    UserId     INTEGER NOT NULL DEFAULT -1,
    UserName   TEXT NOT NULL DEFAULT '',
    LogKind    TEXT NOT NULL,
    BeforeText TEXT NOT NULL DEFAULT '',
    AfterText  TEXT NOT NULL DEFAULT ''
);
CREATE INDEX OperationLog_Time ON OperationLog (LogTime);
CREATE TRIGGER OperationLog_NoUpdate BEFORE UPDATE ON OperationLog
    BEGIN SELECT RAISE(ABORT, '操作日志只能添加，不能修改或删除'); END;
CREATE TRIGGER OperationLog_NoDelete BEFORE DELETE ON OperationLog
    BEGIN SELECT RAISE(ABORT, '操作日志只能添加，不能修改或删除'); END;

-- Trade documents: one sale, purchase, client return or return to supplier
-- with many lines. Each line is posted as one record of its kind, which
-- TradeDocLine links back; the header holds the number and the totals.
CREATE TABLE TradeDoc (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    DocKind        INTEGER NOT NULL,   -- 0 sale, 1 purchase, 2 client return, 3 return to supplier
    DocNo          TEXT NOT NULL,      -- e.g. XS20261213-0001
    DocDate        TEXT NOT NULL,
    ClientId       INTEGER NOT NULL DEFAULT -1,
    SupplierId     INTEGER NOT NULL DEFAULT -1,
    ClientFromType INTEGER NOT NULL DEFAULT -1,
    OperatorId     INTEGER NOT NULL DEFAULT -1,  -- salesman or buyer
    Rem            TEXT NOT NULL DEFAULT '',
    Total          REAL NOT NULL DEFAULT 0,      -- what the lines come to, extra costs included
    Paid           REAL NOT NULL DEFAULT 0,
    OpenAmount     REAL NOT NULL DEFAULT 0,
    BalanceAfter   REAL NOT NULL DEFAULT 0,      -- the party's balance once posted
    DocState       INTEGER NOT NULL DEFAULT 0,   -- 0 posted, 1 voided, 2 a reversal
    ReversalOf     INTEGER NOT NULL DEFAULT -1,  -- a reversal: the document it voids
    VoidedBy       INTEGER NOT NULL DEFAULT -1,  -- a voided document: its reversal
    VoidReason     TEXT NOT NULL DEFAULT '',
    CreatedAt      TEXT NOT NULL DEFAULT ''      -- YYYY-MM-DD HH:MM:SS
);
CREATE UNIQUE INDEX TradeDoc_No ON TradeDoc (DocNo);
CREATE INDEX TradeDoc_Date ON TradeDoc (DocDate);
CREATE TABLE TradeDocLine (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    DocId          INTEGER NOT NULL,
    LineNumber     INTEGER NOT NULL,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    LineCount      REAL NOT NULL DEFAULT 0,
    LinePrice      REAL NOT NULL DEFAULT 0,
    ExtraPay       REAL NOT NULL DEFAULT 0,
    Paid           REAL NOT NULL DEFAULT 0,
    RecordTable    TEXT NOT NULL,
    RecordId       INTEGER NOT NULL
);
CREATE UNIQUE INDEX TradeDocLine_Line ON TradeDocLine (DocId, LineNumber);
CREATE INDEX TradeDocLine_Record ON TradeDocLine (RecordTable, RecordId);
-- The last number given per document kind and day.
CREATE TABLE DocCounter (
    Id         INTEGER PRIMARY KEY AUTOINCREMENT,
    DocKind    INTEGER NOT NULL,
    CounterDay TEXT NOT NULL,
    LastNo     INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX DocCounter_Day ON DocCounter (DocKind, CounterDay);

-- Per variant: the retail price (the sale's default price), the minimum count
-- below which the stock warning lists it, the count to reorder and the
-- barcode, which belongs to this variant only. Null: not set. A row exists
-- only for a variant with something set.
CREATE TABLE PdtVariantSetting (
    Id             INTEGER PRIMARY KEY AUTOINCREMENT,
    PdtCode        TEXT NOT NULL,
    PdtStyleString TEXT NOT NULL DEFAULT '',
    RetailPrice    REAL,
    MinCount       REAL,
    ReorderCount   REAL NOT NULL DEFAULT 0,
    Barcode        TEXT
);
CREATE UNIQUE INDEX PdtVariantSetting_Pair ON PdtVariantSetting (PdtCode, PdtStyleString);
CREATE UNIQUE INDEX PdtVariantSetting_Barcode ON PdtVariantSetting (Barcode);
