/*
 * Produces tab-separated tables, either by tidying table text or by expanding a rule. For a rule,
 * literal rows are written directly, while a repeat runs its row once for each list item or count,
 * with a fresh copy of the variables. Both kinds of row end in appendRow(), which substitutes the
 * variables and checks the fields.
 */
#include "Table.h"

#include "Expand.h"

namespace pack {

std::string tableFromText(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 1);
    for (char c : text) {
        if (c != '\r') out += c;
    }
    // An empty source stays empty instead of becoming one blank row.
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

namespace {

// Substitution comes first, so the checks see the final values. Text that contains a separator is
// refused because the format has no escaping; a null becomes an empty field.
void appendRow(const Value& row, const Vars& vars, std::string& out) {
    Value fields = substitute(row, vars);
    if (!fields.isList()) row.fail("a table row must be a list of fields");
    for (size_t i = 0; i < fields.items.size(); ++i) {
        const Value& f = fields.items[i];
        std::string text = f.isNull() ? "" : f.scalar("a table field");
        if (text.find_first_of("\t\n\r") != std::string::npos)
            f.fail("a table field cannot hold a tab or a line break");
        if (i > 0) out += '\t';
        out += text;
    }
    out += '\n';
}

}  // namespace

std::string tableFromRule(const Value& rule) {
    if (!rule.isMap()) rule.fail("a table rule must be a map with rows");
    Vars vars;
    if (const Value* params = rule.find("params")) {
        for (const auto& [key, v] : params->fields) vars.emplace_back(key, v);
    }
    for (const auto& [key, v] : rule.fields) {
        if (key != "params" && key != "rows") v.fail("unknown table rule key '" + key + "'");
    }
    const Value* rows = rule.find("rows");
    if (!rows || !rows->isList()) rule.fail("a table rule needs a list of rows");
    std::string out;
    for (const Value& entry : rows->items) {
        if (entry.isList()) {
            appendRow(entry, vars, out);
            continue;
        }
        const Value* repeat = entry.isMap() ? entry.find("repeat") : nullptr;
        const Value* row = entry.isMap() ? entry.find("row") : nullptr;
        if (!repeat || !row) entry.fail("a rule row is a list of fields, or {repeat: ..., row: [...]}");
        // `let` names values worked out for each round, in order, from the round's own variables.
        Value plain = *repeat;
        // Points into the rule itself, not into the copy, so it stays valid after the erase below.
        // The copy drops `let` because its values may use round variables that do not exist yet
        // when the declaration is substituted.
        const Value* let = repeat->isMap() ? repeat->find("let") : nullptr;
        if (plain.isMap()) plain.erase("let");
        if (let && !let->isMap()) let->fail("repeat.let must be a map of names to values");
        // Takes the round by value and adds to it one name at a time, so a later `let` entry can
        // use an earlier one.
        const auto withLets = [&](Vars round) {
            if (let)
                for (const auto& [name, v] : let->fields) round.emplace_back(name, substitute(v, round));
            return round;
        };
        Value decl = substitute(plain, vars);
        std::string as = decl.find("as") ? decl.find("as")->scalar("repeat.as") : "i";
        // `each` is looked at first, so a `count` beside it has no effect.
        if (const Value* each = decl.find("each")) {
            if (!each->isList()) each->fail("repeat.each must be a list");
            for (const Value& item : each->items) {
                Vars round = vars;
                round.emplace_back(as, item);
                // A map item is available whole under the `as` name, and its keys also become
                // variables of their own.
                if (item.isMap()) {
                    for (const auto& [k, v] : item.fields) round.emplace_back(k, v);
                }
                appendRow(*row, withLets(std::move(round)), out);
            }
        } else if (const Value* count = decl.find("count")) {
            int from = decl.find("from") ? decl.find("from")->integer("repeat.from") : 0;
            int n = count->integer("repeat.count");
            if (n < 0 || n > 100000) count->fail("repeat.count must be between 0 and 100000");
            for (int k = 0; k < n; ++k) {
                Vars round = vars;
                // With from 5 and count 3 the variable takes 5, 6 and 7. It carries the place of
                // `count`, so faults can name a source line.
                round.emplace_back(as, Value::scalarOf(std::to_string(from + k), *count));
                appendRow(*row, withLets(std::move(round)), out);
            }
        } else {
            decl.fail("repeat needs count or each");
        }
    }
    return out;
}

}  // namespace pack
