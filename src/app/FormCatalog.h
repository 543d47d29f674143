#pragma once

class FormRegistry;

// Writes the form table: one row per form class (in FormCatalog.cpp).
void RegisterForms(FormRegistry& registry);
