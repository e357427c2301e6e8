#pragma once

#include <string>

#include "Value.h"

namespace pack {

/// A data table as shipped: rows separated by line feeds, fields by tabs, a line feed after the last row.
/// `text` is a table source as written (carriage returns are dropped).
std::string tableFromText(const std::string& text);

/// Generates a table from its rule (see docs/content.md): literal rows and rows repeated over a count or a list, with
/// `${...}` in their fields.
std::string tableFromRule(const Value& rule);

}  // namespace pack
