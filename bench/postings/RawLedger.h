#pragma once

#include "Workload.h"

#include <sqlite3.h>

#include <string>
#include <vector>

// The reference: the postings' statements written directly against the SQLite
// C API, each prepared once, values bound, one transaction per posting.
class RawLedger {
public:
    // Opens `path` with the program's pragmas and prepares every statement.
    explicit RawLedger(const std::string& path);
    ~RawLedger();
    RawLedger(const RawLedger&) = delete;
    RawLedger& operator=(const RawLedger&) = delete;

    // The texts of a posting in UTF-8, converted before the clock runs.
    struct Texts {
        std::string Code, Style, Name, Rem, Date;
    };
    static Texts TextsOf(const Posting& posting);

    void Post(const Posting& posting, const Texts& texts);

private:
    struct Stock {
        double Count = 0, Price = 0;
    };

    sqlite3_stmt* Prepare(const char* sql);
    Stock GetPdtCount(const Texts& t);
    void SetPdtCount(const std::string& code, const std::string& style, double count, double price);
    void SetStock(const Texts& t, const Stock& before, double count, double price, int year,
                  int month);
    void AddMonthCost(double amount, int year, int month);
    void SetName(const Texts& t);
    void AddBalance(int year, int month, qint64 client, qint64 supplier, double amount, int type);
    // The books' closing date, read as every posting reads it.
    void ReadClosedThrough();
    void AddCash(int year, int month, double amount);
    // The value a row gives up at a count of 0, booked for the record just inserted.
    void CostAdjust(const Texts& t, const Stock& before, double added, double count, double price,
                    const char* table);

    void Purchase(const PdtStockDao::Purchase& p, const Texts& t);
    void SupplierReturn(const PdtStockDao::SupplierReturn& r, const Texts& t);
    void Sale(const PdtStockDao::Sale& s, const Texts& t);
    void ClientReturn(const PdtStockDao::ClientReturn& r, const Texts& t);
    void Loss(const PdtStockDao::Loss& l, const Texts& t);
    void Transfer(const PdtStockDao::Transfer& c, const Texts& t);
    void Correction(const PdtStockDao::Correction& c, const Texts& t);
    void OtherIncome(const PdtStockDao::OtherIncomeItem& item, const Texts& t);

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> all_;
    sqlite3_stmt *begin_, *commit_, *rollback_;
    sqlite3_stmt *findStock_, *deleteStock_, *insertStock_, *deleteStockById_, *stockId_;
    sqlite3_stmt *findCost_, *updateCost_, *wholeStock_, *insertCost_;
    sqlite3_stmt *deleteName_, *insertName_;
    sqlite3_stmt *findBalance_, *updateBalance_, *insertBalance_;
    sqlite3_stmt *findHistory_, *updateHistory_, *insertHistory_;
    sqlite3_stmt *insertInc_, *insertSupplierReturn_, *insertDec_, *insertClientReturn_;
    sqlite3_stmt *insertLoss_, *insertChange_, *insertOther_;
    sqlite3_stmt *closedThrough_, *findCash_, *updateCash_, *insertCash_, *insertAdjust_;
    sqlite3_stmt *findStockById_, *insertCorrect_;
};
