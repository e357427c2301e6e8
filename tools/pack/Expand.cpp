/*
 * Turns parsed YAML objects into plain object trees by filling in `${...}`, copying repeated nodes
 * and merging templates. Text goes from substitute through substituteText to evaluateText, which
 * tries an indexed entry, then a bare name, then arithmetic by Expression. expandNode handles
 * `repeat:`, then children, then `use:`, and instantiate calls back into expandNode for the
 * template's body with only the template's parameters in view. Later entries of a Vars list hide
 * earlier ones, and loop variables, defaults and overrides all rely on this. Loaded templates and
 * the instance counter are the state that threads share.
 */
#include "Expand.h"

#include <charconv>
#include <cmath>
#include <set>

namespace pack {

namespace {

// Compared with the depth that instantiate passes on, which grows by one per nested `use:` and not
// per child or repeat, so 32 levels work and the next one fails.
constexpr int kMaxUseDepth = 32;  // Deeper nesting of `use:` is a cycle in practice.

// expandNode refuses keys that are neither in this set nor components, so a new object key has to
// be added here.
const std::set<std::string_view> kObjectKeys = {"name",   "active",   "layer",     "at",  "size",
                                                "anchor", "pivot",    "rect",      "pos", "rotate",
                                                "scale",  "children", "transform", "use", "repeat"};

// Searches from the back, so the value added last wins: with i = 1 from an outer repeat and i = 5
// from an inner one, `${i}` is 5. The returned pointer goes stale when the list grows.
const Value* lookup(const Vars& vars, std::string_view name) {
    for (auto it = vars.rbegin(); it != vars.rend(); ++it) {
        if (it->first == name) return &it->second;
    }
    return nullptr;
}

// Tells a bare name from an expression: `row_2` is a name, `2row` and `row-2` are not. The casts
// are needed because the ctype functions are undefined for negative char values.
bool isIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Whole results print without a decimal point, so 6/2 gives 3 and 5/2 gives 2.5. The 1e15 limit
// keeps the cast inside the range of long long; other values take the shortest text that reads
// back as the same double.
std::string formatNumber(double d) {
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, end);
}

/// Arithmetic over numbers and numeric variables: + - * / %, unary minus, parentheses.
class Expression {
public:
    // Keeps only references and a view, so the text, the variables and the value must outlive the
    // object.
    Expression(std::string_view text, const Vars& vars, const Value& at) : m_text(text), m_vars(vars), m_at(at) {}

    // The grammar has one method per level: sum calls product, product calls unary, and unary
    // returns to sum for parentheses. Input left over is an error, so `2 3` fails at the 3 instead
    // of yielding 2.
    double evaluate() {
        double v = sum();
        skipSpace();
        if (m_pos != m_text.size()) bad("unexpected '" + std::string(m_text.substr(m_pos)) + "'");
        return v;
    }

private:
    // Loops instead of recursing on the right, which makes the operators group from the left:
    // 10-4-3 is 6-3 = 3.
    double sum() {
        double v = product();
        for (;;) {
            skipSpace();
            if (eat('+'))
                v += product();
            else if (eat('-'))
                v -= product();
            else
                return v;
        }
    }
    double product() {
        double v = unary();
        for (;;) {
            skipSpace();
            if (eat('*')) {
                v *= unary();
            } else if (eat('/') || eat('%')) {
                // eat has already moved past the operator, so the character before m_pos tells
                // which of the two it was.
                bool modulo = m_text[m_pos - 1] == '%';
                double d = unary();
                if (d == 0) bad("division by zero");
                // std::fmod keeps the sign of the left operand, so -7 % 3 is -1, and it accepts
                // fractions: 5.5 % 2 is 1.5.
                v = modulo ? std::fmod(v, d) : v / d;
            } else {
                return v;
            }
        }
    }
    double unary() {
        skipSpace();
        if (eat('-')) return -unary();
        if (eat('(')) {
            double v = sum();
            skipSpace();
            if (!eat(')')) bad("missing ')'");
            return v;
        }
        size_t start = m_pos;
        if (m_pos < m_text.size() &&
            (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.')) {
            while (m_pos < m_text.size() &&
                   (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.'))
                ++m_pos;
            return std::stod(std::string(m_text.substr(start, m_pos - start)));
        }
        while (m_pos < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
            ++m_pos;
        std::string name(m_text.substr(start, m_pos - start));
        if (name.empty()) bad("a number or a name is missing");
        skipSpace();
        if (eat('(')) return call(name);
        const Value* v = lookup(m_vars, name);
        if (!v) bad("unknown parameter '" + name + "'");
        if (!v->isScalar()) bad("'" + name + "' is not a number");
        char* end = nullptr;
        // The parameter's text must be a number to its last character: `12` passes, `12px` fails.
        double d = std::strtod(v->text.c_str(), &end);
        if (v->text.empty() || *end) bad("'" + name + "' is '" + v->text + "', not a number");
        return d;
    }
    /// `count(name)`: the number of items of a list or entries of a map parameter.
    double call(const std::string& function) {
        if (function != "count") bad("unknown function '" + function + "'");
        skipSpace();
        const size_t start = m_pos;
        while (m_pos < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
            ++m_pos;
        // The argument is a bare name and not an expression, because the list itself is needed and
        // unary yields only numbers. With three rows, `count(rows)-1` is 2.
        const std::string name(m_text.substr(start, m_pos - start));
        skipSpace();
        if (!eat(')')) bad("count takes one parameter's name and a ')'");
        const Value* v = lookup(m_vars, name);
        if (!v) bad("unknown parameter '" + name + "'");
        if (v->isList()) return static_cast<double>(v->items.size());
        if (v->isMap()) return static_cast<double>(v->fields.size());
        bad("'" + name + "' is not a list or a map");
    }
    void skipSpace() {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
    }
    bool eat(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    [[noreturn]] void bad(const std::string& why) { m_at.fail("in ${" + std::string(m_text) + "}: " + why); }

    std::string_view m_text;
    const Vars& m_vars;
    const Value& m_at;
    size_t m_pos = 0;
};

/// `${table[key]}`: the entry of a map parameter, the key being a parameter's value or the literal text; or the item
/// of a list parameter at that whole number, counted from 0 and round the list (item 4 of three is item 1).
const Value* indexed(std::string_view expr, const Vars& vars, const Value& at) {
    size_t open = expr.find('[');
    // A null result means only that the text has no `name[key]` form, and the callers go on to
    // other readings; a bad table or key fails below instead.
    if (open == std::string_view::npos || expr.back() != ']' || !isIdentifier(expr.substr(0, open))) return nullptr;
    std::string_view table = expr.substr(0, open), key = expr.substr(open + 1, expr.size() - open - 2);
    const Value* map = lookup(vars, table);
    if (!map || (!map->isMap() && !map->isList()))
        at.fail("'" + std::string(table) + "' is not a map or list parameter");
    // A scalar parameter named like the key wins over the literal text: `colors[row]` reads entry
    // `3` when row is 3, and entry `row` when there is no such parameter.
    std::string name(key);
    if (const Value* k = lookup(vars, key); k && k->isScalar()) name = k->text;
    if (map->isList()) {
        long long index = 0;
        // The whole text must be used up, so `2a` and `1.5` are refused. Negative values are
        // refused before the cast to size_t, where -1 would become a huge index.
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
        if (ec != std::errc() || end != name.data() + name.size() || index < 0)
            at.fail("'" + std::string(table) + "' is a list: '" + name + "' is not a whole number from 0");
        if (map->items.empty()) at.fail("'" + std::string(table) + "' is an empty list");
        return &map->items[static_cast<size_t>(index) % map->items.size()];
    }
    const Value* entry = map->find(name);
    if (!entry) at.fail("'" + std::string(table) + "' has no entry '" + name + "'");
    return entry;
}

// A bare name gives its text unchanged, while an expression goes through a number: with n = 007,
// `${n}` inserts 007 and `${n+0}` inserts 7. A null parameter inserts nothing.
std::string evaluateText(std::string_view expr, const Vars& vars, const Value& at) {
    if (const Value* entry = indexed(expr, vars, at)) {
        if (!entry->isScalar()) at.fail("${" + std::string(expr) + "} is a list or map and cannot be part of a text");
        return entry->text;
    }
    if (isIdentifier(expr)) {
        const Value* v = lookup(vars, expr);
        if (!v) at.fail("unknown parameter '" + std::string(expr) + "'");
        if (v->isNull()) return "";
        if (!v->isScalar()) at.fail("'" + std::string(expr) + "' is a list or map and cannot be part of a text");
        return v->text;
    }
    return formatNumber(Expression(expr, vars, at).evaluate());
}

// Works in one pass and does not scan inserted text again, so a value that contains `${x}` stays
// as it is. A `$` before any other character, or at the end, is kept.
std::string substituteText(const std::string& text, const Vars& vars, const Value& at) {
    if (text.find('$') == std::string::npos) return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '$') {
            out += '$';
            ++i;
        } else if (i + 1 < text.size() && text[i + 1] == '{') {
            size_t close = text.find('}', i + 2);
            if (close == std::string::npos) at.fail("'${' without its '}'");
            out += evaluateText(std::string_view(text).substr(i + 2, close - i - 2), vars, at);
            i = close;
        } else {
            out += '$';
        }
    }
    return out;
}

}  // namespace

Value substitute(const Value& value, const Vars& vars) {
    switch (value.kind) {
        case Value::Kind::Null:
            return value;
        case Value::Kind::Scalar: {
            const std::string& t = value.text;
            // Only a scalar that is one placeholder and nothing else comes here: the first `}`
            // must be the last character, so `${a}${b}` is joined as text below.
            if (t.size() > 3 && t.starts_with("${") && t.back() == '}' && t.find('}') == t.size() - 1) {
                std::string_view name = std::string_view(t).substr(2, t.size() - 3);
                const Value* entry = indexed(name, vars, value);
                if (entry || isIdentifier(name)) {
                    const Value* v = entry ? entry : lookup(vars, name);
                    if (!v) value.fail("unknown parameter '" + std::string(name) + "'");
                    Value copy = *v;
                    // The copy takes on the place where it is used, so later messages point at the
                    // using line; items and fields inside it keep their own places.
                    copy.file = value.file;
                    copy.line = value.line;
                    return copy;
                }
            }
            Value out = value;
            out.text = substituteText(t, vars, value);
            // A quoted "${expression}" (quoted because YAML's flow lists need it) is a number, not a text.
            if (t.starts_with("${") && t.find("${", 2) == std::string::npos && t.back() == '}') out.quoted = false;
            return out;
        }
        case Value::Kind::List: {
            Value out = value;
            for (auto& item : out.items) item = substitute(item, vars);
            return out;
        }
        case Value::Kind::Map: {
            Value out = value;
            for (auto& [key, v] : out.fields) {
                key = substituteText(key, vars, v);
                v = substitute(v, vars);
            }
            return out;
        }
    }
    return value;
}

// An absent or empty `params:` gives an empty map, so callers can loop over params.fields without
// a check.
void splitParams(const Value& file, Value& params, Value& body) {
    params = Value{};
    params.kind = Value::Kind::Map;
    body = file;
    if (!file.isMap()) return;
    if (const Value* p = file.find("params")) {
        if (!p->isMap() && !p->isNull()) p->fail("params must be a map of parameter names to defaults");
        if (p->isMap()) params = *p;
        body.erase("params");
    }
}

// Must run before expansion, while the body holds only what its own file wrote: a reference handed
// to a template as a parameter then keeps the id of the file that wrote it. With id 3, `@a/b`
// becomes the mark, 3, the mark and a/b, which no longer starts with `@` and so is not marked
// twice.
void markReferences(Value& body, int id) {
    switch (body.kind) {
        case Value::Kind::Scalar:
            if (body.text.starts_with('@')) {
                body.text =
                    std::string(1, kRefMark) + std::to_string(id) + std::string(1, kRefMark) + body.text.substr(1);
                body.quoted = true;
            }
            break;
        case Value::Kind::List:
            for (auto& item : body.items) markReferences(item, id);
            break;
        case Value::Kind::Map:
            for (auto& [key, v] : body.fields) {
                if (key != "name") markReferences(v, id);
            }
            break;
        default:
            break;
    }
}

bool Expander::isObjectKey(std::string_view key) {
    return kObjectKeys.count(key) != 0;
}

bool Expander::isComponentKey(std::string_view key) {
    return key.find("::") != std::string_view::npos ||
           (!key.empty() && std::isupper(static_cast<unsigned char>(key[0])));
}

const Expander::Loaded& Expander::load(const std::string& name, const Value& at) const {
    // The lock is held while the file is read, so two threads that want the same template read it
    // once. The returned reference stays valid after the unlock because a std::map does not move
    // its elements and nothing here erases them.
    std::lock_guard lock(m_mutex);
    if (auto it = m_loaded.find(name); it != m_loaded.end()) return it->second;
    auto source = m_templates.find(name);
    if (source == m_templates.end()) at.fail("unknown template '" + name + "'");
    Value file = loadYamlFile(source->second.path, source->second.shownName);
    if (!file.isMap()) file.fail("a template must be a map (one object)");
    Loaded loaded;
    splitParams(file, loaded.params, loaded.root);
    return m_loaded.emplace(name, std::move(loaded)).first->second;
}

std::vector<Value> Expander::expandObject(const Value& node, const Vars& vars) const {
    return expandNode(node, vars, 0);
}

Value Expander::expandSingle(const Value& node, const Vars& vars) const {
    // Without a repeat, expandNode returns exactly one value, so front() below exists; a repeat
    // with count 0 would give none.
    if (node.find("repeat")) node.find("repeat")->fail("the root of a file cannot repeat");
    auto out = expandNode(node, vars, 0);
    return std::move(out.front());
}

// Works in two phases: a node with `repeat:` is stripped of it and expanded again once per round,
// and a node without it becomes exactly one value.
std::vector<Value> Expander::expandNode(const Value& node, const Vars& vars, int depth) const {
    if (!node.isMap()) node.fail("an object must be a map");
    if (const Value* repeat = node.find("repeat")) {
        // Substituted first, so the list or the count may come from a parameter or from an outer
        // repeat's variable.
        Value decl = substitute(*repeat, vars);
        if (!decl.isMap()) decl.fail("repeat must be {count: N, as: NAME} or {each: [...], as: NAME}");
        std::string as = "i";
        if (const Value* a = decl.find("as")) as = a->scalar("repeat.as");
        std::vector<Vars> rounds;
        if (const Value* each = decl.find("each")) {
            if (!each->isList()) each->fail("repeat.each must be a list");
            for (size_t k = 0; k < each->items.size(); ++k) {
                // Each round copies the outer variables and adds its own behind them. For a first
                // item {id: 7} with `as: it`, the round adds it, it_index = 0 and id = 7.
                Vars round = vars;
                const Value& item = each->items[k];
                round.emplace_back(as, item);
                round.emplace_back(as + "_index", Value::scalarOf(std::to_string(k), item));
                if (item.isMap()) {
                    for (const auto& [key, v] : item.fields) round.emplace_back(key, v);
                }
                rounds.push_back(std::move(round));
            }
        } else if (const Value* count = decl.find("count")) {
            // With from 5 and count 3 the variable takes the values 5, 6 and 7.
            int from = decl.find("from") ? decl.find("from")->integer("repeat.from") : 0;
            int n = count->integer("repeat.count");
            if (n < 0 || n > 10000) count->fail("repeat.count must be between 0 and 10000");
            for (int k = 0; k < n; ++k) {
                Vars round = vars;
                round.emplace_back(as, Value::scalarOf(std::to_string(from + k), *count));
                rounds.push_back(std::move(round));
            }
        } else {
            decl.fail("repeat needs count or each");
        }
        Value once = node;
        // Without this the recursive call would find the same `repeat` again and never end.
        once.erase("repeat");
        std::vector<Value> out;
        for (const Vars& round : rounds) {
            auto copies = expandNode(once, round, depth);
            for (auto& c : copies) out.push_back(std::move(c));
        }
        return out;
    }

    Value self;
    self.kind = Value::Kind::Map;
    self.file = node.file;
    self.line = node.line;
    Value children;
    children.kind = Value::Kind::List;
    for (const auto& [key, v] : node.fields) {
        if (key == "children") {
            if (!v.isList() && !v.isNull()) v.fail("children must be a list of objects");
            children.file = v.file;
            children.line = v.line;
            // Children are expanded in the variables of the file that wrote them, even when the
            // node uses a template.
            for (const Value& child : v.items) {
                for (auto& c : expandNode(child, vars, depth)) children.items.push_back(std::move(c));
            }
            continue;
        }
        self.fields.emplace_back(key, substitute(v, vars));
    }
    // Set even when empty, because instantiate adds to the root's children without checking that
    // the list exists.
    self.set("children", std::move(children));
    // Has to come before the key check: beside `use:` a node may hold parameter names, which
    // instantiate checks against the template.
    if (self.find("use")) return {instantiate(self, depth)};
    for (const auto& [key, v] : self.fields) {
        if (!isObjectKey(key) && !isComponentKey(key))
            v.fail("unknown key '" + key + "' (object keys are lower case, components are Capitalised or ns::Type)");
    }
    return {std::move(self)};
}

Value Expander::instantiate(const Value& node, int depth) const {
    const Value& use = *node.find("use");
    if (depth >= kMaxUseDepth) use.fail("templates use each other in a cycle");
    const std::string& name = use.scalar("use");
    const Loaded& tmpl = load(name, use);

    Vars params;
    // Defaults go in first and given values after them, so lookup finds a given value before its
    // default. The using file's variables are not passed on.
    for (const auto& [key, def] : tmpl.params.fields) params.emplace_back(key, def);
    for (const auto& [key, v] : node.fields) {
        // A parameter named like an object key (`size`, `scale`) takes the using object's value too; otherwise the
        // template would silently keep its default.
        const bool declared = tmpl.params.find(key) != nullptr;
        if (isComponentKey(key) || (isObjectKey(key) && !declared)) continue;
        if (!declared) v.fail("template '" + name + "' has no parameter '" + key + "'");
        params.emplace_back(key, v);
    }
    for (const auto& [key, def] : tmpl.params.fields) {
        // lookup cannot return null here, since each declared parameter went into the list above.
        // Giving null for a required parameter counts as not giving it.
        if (def.isNull() && lookup(params, key)->isNull())
            use.fail("template '" + name + "' needs the parameter '" + key + "'");
    }
    if (tmpl.root.find("repeat")) tmpl.root.find("repeat")->fail("the root of a template cannot repeat");
    int id = m_nextInstance++;
    // Copied because the loaded template is shared, while the marks differ from instance to
    // instance.
    Value body = tmpl.root;
    markReferences(body, id);
    auto expanded = expandNode(body, params, depth + 1);
    Value root = std::move(expanded.front());
    root.set(std::string(kInstanceKey), Value::scalarOf(std::to_string(id), use));
    root.file = node.file;  // The object is where it is used; its fields stay where they are written.
    root.line = node.line;

    // What the using node says about the object itself wins over the template; components merge field by field;
    // children are added after the template's own.
    for (const auto& [key, v] : node.fields) {
        if (key == "use" || key == "repeat") continue;
        if (key == "children") {
            for (const Value& child : v.items) root.find("children")->items.push_back(child);
        } else if (isComponentKey(key)) {
            Value* mine = root.find(key);
            if (!mine || !mine->isMap() || !v.isMap()) {
                root.set(key, v);
                continue;
            }
            // If the template's component has color and fill and the using node gives only color,
            // fill keeps the template's value.
            for (const auto& [field, fv] : v.fields) mine->set(field, fv);
        } else if (isObjectKey(key)) {
            root.set(key, v);
        }
    }
    return root;
}

}  // namespace pack
