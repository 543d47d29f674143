#pragma once

// The numbered permissions of an authority group (positions 0-31 of the
// "AuthType" code list) and what each guards.
enum class Permission : int {
    CatalogueEdit = 0,       // product tree editor, specification editor
    PictureFolders = 1,      // product picture folders
    Selling = 2,             // daily sales, client returns
    ClientReturnQuery = 3,   // client return query
    SalesQuery = 4,          // sales record query
    ClientHistory = 5,       // client account history
    Purchasing = 6,          // purchasing, returns to suppliers, mail settings
    SupplierReturnQuery = 7, // supplier return query
    PurchaseQuery = 8,       // purchase record query
    SupplierHistory = 9,     // supplier account history
    StockQuery = 10,         // current stock query
    StockCorrection = 11,    // changing a stock row from the stock query
    StockLoss = 12,          // stock loss entry and query
    TransferIn = 13,         // stock transfer-in entry and query
    TransferOut = 14,        // stock transfer-out entry and query
    ExpenseEntry = 15,       // expense and other-income entry
    FinanceQuery = 16,       // every query of the finance module
    Statistics = 17,         // charts, profit table, balance sheet
    ClientRecords = 18,      // client records (and the editor from the sales form)
    ClientMail = 19,         // mail to clients
    SupplierRecords = 20,    // supplier records (and the editor from the purchase form)
    SupplierMail = 21,       // mail to suppliers
    StaffRecords = 22,       // staff records
    Unused23 = 23,           // tested nowhere
    Attendance = 24,         // attendance login and query
    SalesPerformance = 25,   // sales performance query
    AttendanceState = 26,    // attendance state change
    Administration = 27,     // users, groups, commission, working time, database settings
    ShowProfit = 28,         // per-unit profit and profit columns
    ShowCost = 29,           // cost prices
    LoginBackup = 30,        // the login-time copy of the database
    DocumentVoid = 31,       // voiding a trade document
};
