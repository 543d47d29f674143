#pragma once

#include "dao/PdtStockDao.h"

#include <string>
#include <variant>
#include <vector>

using Posting = std::variant<PdtStockDao::Purchase, PdtStockDao::SupplierReturn, PdtStockDao::Sale,
                             PdtStockDao::ClientReturn, PdtStockDao::Loss, PdtStockDao::Transfer,
                             PdtStockDao::Correction, PdtStockDao::OtherIncomeItem>;

// A generated shop and a deterministic stream of mixed postings.
struct Workload {
    struct Product {
        QString Code;
        QString Name;
    };
    std::vector<Product> Products;
    std::vector<QString> Styles; // every product comes in each of these variants
    int Clients = 0;
    int Suppliers = 0;
    std::vector<Posting> Opening;  // opening stock, one transfer in per variant
    std::vector<Posting> Postings; // warm-up first, then the measured ones
};

Workload MakeWorkload(int products, int postings, unsigned seed);

// Short name of a posting's kind, for the mix summary.
const char* KindName(const Posting& posting);
