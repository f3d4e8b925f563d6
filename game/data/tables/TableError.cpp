/*
 * Composes the fault's message for the base class, then keeps its parts for separate queries.
 */
#include "game/data/tables/TableError.h"

namespace CSVParse {
namespace {

std::string Describe(const std::string& table, int line, const std::string& column,
                     const std::string& reason) {
    std::string text = "Game table " + table;
    if (line > 0) {
        text += ", line " + std::to_string(line);
    }
    if (!column.empty()) {
        text += ", column " + column;
    }
    return text + ": " + reason;
}

}  // namespace

TableError::TableError(const std::string& table, int line, const std::string& column,
                       const std::string& reason)
    : std::runtime_error(Describe(table, line, column, reason)),
      table_(table),
      line_(line),
      column_(column) {}

}  // namespace CSVParse
