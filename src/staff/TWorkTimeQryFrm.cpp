/*
 * Attendance listing form, built wholly from the "attendance" listing definition.
 */
#include "staff/TWorkTimeQryFrm.h"

TWorkTimeQryFrm::TWorkTimeQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("attendance")), parent) {}
