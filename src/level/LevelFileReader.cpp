/*
 * Turns the JSON text of a level file into a RestLevels object and a list of issues. A parser
 * callback notes keys given twice while the document is built; Checker then walks the tree from
 * the root down, filling the levels and reporting problems with their path in the file. It mostly
 * carries on after an error, so one run can report many. An error leaves the result without
 * levels, while a warning does not. The table number has to be read before the levels, because
 * dish lookup and default asset names depend on it.
 */
#include "level/LevelFileReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "level/GuidedLevelCheck.h"
#include "model/ServeItemCatalog.h"

namespace {

using nlohmann::json;

// A customer shows at most three order slots.
constexpr std::size_t MaxDishesPerOrder = 3;
// The level controller counts the whole seconds in an int; anything near a
// day is a typo, not a shift.
constexpr double MaxLevelTime = 86400.0;
// Side target codes the level controller arms a watch flag for.
constexpr int HighestSideTarget = 3;

// An empty path stands for the root, so its fields get no leading dot: "" and "levels" give
// "levels", while "levels[0]" and "reqKey" give "levels[0].reqKey".
std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// "a string", "an object", ... for messages about a wrong type.
std::string Kind(const json& value) {
    switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    case json::value_t::number_float: return "a fractional number";
    default: return "a number";
    }
}

// CheckKeys skips these keys, so a file can carry remarks such as "_comment". DuplicateKeyWatch
// makes no such exception: the same note key twice in one object is still an error.
bool IsNote(const std::string& key) {
    return !key.empty() && key.front() == '_';
}

bool IsAssetNameText(const std::string& name) {
    // The cast to unsigned char matters: a byte of a non-ASCII letter can be negative as a plain
    // char, and passing that to isalpha or isalnum is undefined.
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Parses the text into a document and, on the way, finds keys given twice in
// one object (the JSON reader would silently keep the last one).
class DuplicateKeyWatch {
public:
    // The parser takes its callback by value and may copy it. Holding the caller's list by
    // reference makes the copies report to the same place.
    explicit DuplicateKeyWatch(std::vector<std::string>& duplicatePaths) : duplicates(duplicatePaths) {}

    // Keeps one frame per open object or array, pushed at its start and popped at its end, so the
    // stack spells out the current place in the document. Returning true tells the parser to keep
    // the element; false would drop it from the result.
    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
            // Must run before the push: the new object is an element of the array around it, so it
            // is that array's index that moves on. After the push the call would look at the new
            // frame instead.
            StartElement();
            frames.push_back(NewFrame(false));
            break;
        case json::parse_event_t::array_start:
            StartElement();
            frames.push_back(NewFrame(true));
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            if (!frames.empty()) frames.pop_back();
            break;
        case json::parse_event_t::key:
            if (!frames.empty() && parsed.is_string()) {
                Frame& top = frames.back();
                top.key = parsed.get<std::string>();
                // The key is stored in the frame before the insert, so Path() already ends in the
                // repeated key. A key given three times is reported twice.
                if (!top.keys.insert(top.key).second) duplicates.push_back(Path());
            }
            break;
        case json::parse_event_t::value:
            StartElement();
            break;
        }
        return true;
    }

private:
    struct Frame {
        bool isArray = false;
        std::size_t index = 0;
        // Tells an array that has had no element yet from one standing at its first; both have
        // index 0.
        bool started = false;
        std::string key;
        std::set<std::string> keys;
    };

    static Frame NewFrame(bool isArray) {
        Frame frame;
        frame.isArray = isArray;
        return frame;
    }

    void StartElement() {
        // Only array elements are counted. A value inside an object is located by the key event
        // that came before it.
        if (frames.empty() || !frames.back().isArray) return;
        Frame& top = frames.back();
        // The first element leaves the index at 0 and just sets the flag; the second moves it to
        // 1.
        if (top.started) ++top.index;
        top.started = true;
    }

    std::string Path() const {
        std::string path;
        // Goes from the outermost frame inwards. An object at key "levels", an array at index 2
        // and an object at key "reqKey" give "levels[2].reqKey".
        for (const Frame& frame : frames) {
            path = frame.isArray ? Index(path, frame.index) : Join(path, frame.key);
        }
        return path;
    }

    std::vector<Frame> frames;
    std::vector<std::string>& duplicates;
};

// Line and column (both from 1) of a byte offset, for parse errors.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The reader's own words after its "[json.exception...] parse error at ...:"
// prefix; bytes of a damaged file it quotes are shown as \xNN so the log
// line stays plain text.
std::string ParseDetail(const std::string& what) {
    std::size_t column = what.find("column ");
    std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    std::size_t bracket = what.find("] ");
    std::string detail = colon != std::string::npos     ? what.substr(colon + 2)
                         : bracket != std::string::npos ? what.substr(bracket + 2)
                                                        : what;
    std::string plain;
    // Reading the bytes as unsigned keeps c >> 4 between 0 and 15, a valid index into digits. Byte
    // 0xe9 comes out as \xe9.
    for (unsigned char c : detail) {
        if (c >= 0x20 && c < 0x7f) {
            plain += static_cast<char>(c);
        } else {
            static const char digits[] = "0123456789abcdef";
            plain += "\\x";
            plain += digits[c >> 4];
            plain += digits[c & 0xf];
        }
    }
    return plain;
}

// Reads one parsed document into RestLevels, one method per nesting depth, with the path passed
// down for the messages. The readers return a partly filled object after an error instead of
// stopping; ReadRoot discards the whole tree at the end if anything was counted. The catalog and
// the issue list are held by reference and must outlive the checker.
class Checker {
public:
    Checker(std::string file, const ServeItemCatalog& catalog, std::vector<LevelIssue>& issues)
        : file(std::move(file)), catalog(catalog), issues(issues) {}

    // Meaningful only after ReadRoot. It is 0 when the table number was missing, malformed or not
    // in the catalog.
    int TableNo() const { return tableNo; }

    std::unique_ptr<RestLevels> ReadRoot(const json& root) {
        if (!root.is_object()) {
            Error("", "the file must hold one object with tableNo and levels, not " + Kind(root));
            return nullptr;
        }
        CheckKeys(root, "", {"tableNo", "levels", "aListOfTutGameLevel"});

        std::optional<int> table = Int(root, "", "tableNo", true, 0);
        if (table && !catalog.HasTable(*table)) {
            Error("tableNo", "unknown table " + std::to_string(*table) + TableList());
            table.reset();
        }
        // Set before any level is read. With an unknown table the walk goes on with number 0, and
        // tableKnown switches off the checks that would otherwise blame the dishes or sub-levels
        // for it.
        tableKnown = table.has_value();
        tableNo = table.value_or(0);

        auto levels = std::make_unique<RestLevels>();
        const json* list = List(root, "", "levels", true);
        if (list) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                // A level is added even when it was malformed, so an index in this vector stays
                // the same as the index in the file.
                levels->levels.push_back(ReadLevel((*list)[i], Index("levels", i), i));
            }
            CheckBlocksOfFive(list->size());
        }
        ReadGuidedLevels(root, *levels);
        // The errors are already in the issue list; a half-valid tree is never handed out.
        if (errorCount > 0) return nullptr;
        return levels;
    }

private:
    // A map table's level list opens five levels at a time, with a gift box
    // at every fifth table key; its last gift step is its level count. A
    // longer count that is not a multiple of five would leave the last gift
    // unpaid for ever, and opening the next table would keep sending the
    // player back to it. A short table of up to four levels shows them all
    // and has no gift box; the event table lists its levels in one line.
    void CheckBlocksOfFive(std::size_t count) {
        if (!tableKnown || tableNo == ServeItemCatalog::EventTableNo) return;
        // Counts of 4, 5 and 10 pass, while 7 is an error.
        if (count < kLevelBlock || count % kLevelBlock == 0) return;
        Error("levels", "a restaurant table with more than four levels must have a multiple of " +
                            std::to_string(kLevelBlock) +
                            " (the level list opens five at a time with a gift box at every fifth key), not " +
                            std::to_string(count));
    }
    static constexpr std::size_t kLevelBlock = 5;

    // The levels whose first play is guided: whole numbers, checked against
    // what the table's guidance teaches once the levels are read.
    void ReadGuidedLevels(const json& root, RestLevels& levels) {
        // Uses Field and not List, because here both a missing and an empty list are allowed.
        const json* list = Field(root, "aListOfTutGameLevel");
        if (list == nullptr) return;
        if (!list->is_array()) {
            Error("aListOfTutGameLevel", "must be a list of level numbers, not " + Kind(*list));
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& entry = (*list)[i];
            if (!entry.is_number_integer()) {
                Error(Index("aListOfTutGameLevel", i), "must be a whole number, not " + Kind(entry));
                // Stops at the first bad entry. Skipping it would move the later entries forward,
                // and the guidance is looked up by position.
                return;
            }
            // An unsigned number is capped at 2147483647 before the cast, since a huge one could
            // turn negative as a signed value. The capped number passes the next test and is left
            // for CheckGuidedLevels to compare with the level count.
            const std::int64_t levelNo = entry.is_number_unsigned()
                                             ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                   entry.get<std::uint64_t>(), std::numeric_limits<std::int32_t>::max()))
                                             : entry.get<std::int64_t>();
            if (levelNo < 1 || levelNo > std::numeric_limits<std::int32_t>::max()) {
                Error(Index("aListOfTutGameLevel", i), "must be a level number from 1");
                return;
            }
            levels.aListOfTutGameLevel.push_back(static_cast<int>(levelNo));
        }
        // The comparison needs a cleanly read file. An unknown dish, for example, is left out of
        // its order, so the next dish would seem to come first and give a misleading second error.
        if (errorCount > 0 || !tableKnown) return;
        const std::size_t before = issues.size();
        CheckGuidedLevels(levels, tableNo, file, "aListOfTutGameLevel", issues);
        // CheckGuidedLevels appends to the issue list directly and not through Error, so its
        // errors are counted by the growth of the list. Without this ReadRoot would still return
        // the levels.
        errorCount += issues.size() - before;
    }

    Level ReadLevel(const json& node, const std::string& path, std::size_t levelIndex) {
        Level level;
        if (!node.is_object()) {
            Error(path, "a level must be an object, not " + Kind(node));
            return level;
        }
        CheckKeys(node, path, {"reqKey", "subLevels"});
        // Optional, with 0 as the default. A negative number is still stored below, but the
        // counted error keeps the level from being returned.
        std::optional<int> reqKey = Int(node, path, "reqKey", false, 0);
        if (reqKey && *reqKey < 0) Error(Join(path, "reqKey"), "must not be negative");
        level.reqKey = reqKey.value_or(0);

        const json* list = List(node, path, "subLevels", true);
        if (list) {
            for (std::size_t j = 0; j < list->size(); ++j) {
                level.subLevels.push_back(
                    ReadSubLevel((*list)[j], Index(Join(path, "subLevels"), j), levelIndex, j));
            }
        }
        return level;
    }

    SubLevels ReadSubLevel(const json& node, const std::string& path, std::size_t levelIndex,
                           std::size_t subIndex) {
        SubLevels sub;
        if (!node.is_object()) {
            Error(path, "a sub-level must be an object, not " + Kind(node));
            return sub;
        }
        CheckKeys(node, path,
                  {"assetName", "levelTime", "sideTarget", "dishes", "thumbsUp", "coins", "levelNo",
                   "subLevelNo", "tableNo", "haveKey", "customerDataList"});

        sub.tableNo = tableNo;
        // The file's table number serves as the fallback, so a missing field always matches. The
        // field is only compared: sub.tableNo keeps the file's number either way.
        if (std::optional<int> own = Int(node, path, "tableNo", false, tableNo);
            own && *own != tableNo && tableKnown) {
            Error(Join(path, "tableNo"),
                  "is " + std::to_string(*own) + " but the file is for table " + std::to_string(tableNo));
        }

        // Positions count from 0 and the numbers from 1, so the first level is expected to be
        // levelNo 1.
        sub.levelNo = Counter(node, path, "levelNo", static_cast<int>(levelIndex) + 1, "level");
        sub.subLevelNo =
            Counter(node, path, "subLevelNo", static_cast<int>(subIndex) + 1, "sub-level");

        // 0, 1 and 86400 are accepted; -1, 0.5 and 86401 are errors and leave levelTime as it was.
        if (std::optional<double> time = Number(node, path, "levelTime", true)) {
            std::string where = Join(path, "levelTime");
            if (*time < 0.0) {
                Error(where, "must not be negative (0 makes a customer-count level)");
            } else if (*time > 0.0 && *time < 1.0) {
                Error(where, "must be 0 (customer-count level) or at least 1 second; a value below 1 "
                             "would give a level that never ends");
            } else if (*time > MaxLevelTime) {
                Error(where, "must be at most " + std::to_string(static_cast<int>(MaxLevelTime)) +
                                 " seconds");
            } else {
                sub.levelTime = static_cast<float>(*time);
            }
        }

        if (std::optional<int> side = Int(node, path, "sideTarget", false, 0)) {
            if (*side < 0) {
                Error(Join(path, "sideTarget"), "must not be negative (0 none, 1 no burned item, "
                                                "2 no angry customer, 3 no trashed item)");
            } else {
                // A code above the highest known one is only a warning, and it is stored
                // unchanged.
                if (*side > HighestSideTarget) {
                    Warn(Join(path, "sideTarget"),
                         "code " + std::to_string(*side) + " arms no side target; the level plays "
                                                           "without one");
                }
                sub.sideTarget = *side;
            }
        }

        // The main target: exactly one kind is positive.
        std::vector<std::string> positive;
        // Stores one target and notes its key if it is positive. A missing field counts as 0, so a
        // file needs to name only the target it uses.
        auto target = [&](const char* key, int& field) {
            std::optional<int> value = Int(node, path, key, false, 0);
            if (!value) return;
            if (*value < 0) {
                Error(Join(path, key), "must not be negative");
                return;
            }
            field = *value;
            if (*value > 0) positive.emplace_back(key);
        };
        // The count is compared so that the next check runs only if all three fields were read
        // without error. Otherwise a lone "coins": -5 would be reported both as negative and as no
        // target at all.
        std::size_t errorsBefore = errorCount;
        target("coins", sub.coins);
        target("dishes", sub.dishes);
        target("thumbsUp", sub.thumbsUp);
        if (errorCount == errorsBefore && positive.size() != 1) {
            // Builds the end of the message: "none is" for no positive target, "coins and dishes
            // are" when those two are set.
            std::string found = positive.empty() ? "none is" : positive[0];
            for (std::size_t k = 1; k < positive.size(); ++k) found += " and " + positive[k];
            if (positive.size() > 1) found += " are";
            Error(path, "exactly one of coins, dishes, thumbsUp must be positive; " + found);
        }

        if (const json* key = Field(node, "haveKey")) {
            if (key->is_boolean()) {
                sub.haveKey = key->get<bool>();
            } else {
                Error(Join(path, "haveKey"), "must be true or false, not " + Kind(*key));
            }
        }

        // Must come after levelNo and subLevelNo are set, because the default name is made from
        // them.
        ReadAssetName(node, path, sub);

        if (const json* list = List(node, path, "customerDataList", true)) {
            std::string listPath = Join(path, "customerDataList");
            for (std::size_t k = 0; k < list->size(); ++k) {
                sub.customerDataList.push_back(ReadCustomer((*list)[k], Index(listPath, k)));
            }
        }
        return sub;
    }

    // levelNo / subLevelNo: positive; they normally follow the position in the file.
    int Counter(const json& node, const std::string& path, const char* key, int position,
                const char* what) {
        // The position is the fallback, so leaving the field out gives the expected number without
        // a warning.
        std::optional<int> value = Int(node, path, key, false, position);
        if (!value) return position;
        if (*value <= 0) {
            Error(Join(path, key), "must be positive");
            return position;
        }
        // A different number is allowed and wins over the position: levelNo 5 on the third level
        // is kept, with a warning. It then also goes into the default asset name.
        if (*value != position) {
            Warn(Join(path, key), "is " + std::to_string(*value) + " but this is " + what + " " +
                                      std::to_string(position) + " in the file");
        }
        return *value;
    }

    void ReadAssetName(const json& node, const std::string& path, SubLevels& sub) {
        // An error about a default name points at the sub-level itself, as there is no assetName
        // field to point at.
        std::string where = path;
        if (const json* name = Field(node, "assetName")) {
            where = Join(path, "assetName");
            if (!name->is_string()) {
                Error(where, "must be a text, not " + Kind(*name));
                return;
            }
            sub.assetName = name->get<std::string>();
            if (!IsAssetNameText(sub.assetName)) {
                Error(where, "\"" + sub.assetName + "\" must start with a letter and hold only "
                                                    "letters, digits and underscores");
                return;
            }
        } else {
            // A default name can clash too, for instance when two levels give the same levelNo, so
            // it goes through the same uniqueness test as a written one.
            sub.assetName = LevelFileReader::DefaultAssetName(tableNo, sub.levelNo, sub.subLevelNo);
        }
        // emplace leaves an existing entry alone, so a third use of a name is still reported
        // against its first user.
        auto [it, inserted] = assetNames.emplace(sub.assetName, path);
        if (!inserted) {
            Error(where, "asset name \"" + sub.assetName + "\" is also used by " + it->second +
                             "; the two would share one completion flag");
        }
    }

    CustomersData ReadCustomer(const json& node, const std::string& path) {
        CustomersData customer;
        if (!node.is_object()) {
            Error(path, "a customer must be an object with serveItems, not " + Kind(node));
            return customer;
        }
        CheckKeys(node, path, {"serveItems"});
        const json* items = List(node, path, "serveItems", true);
        if (!items) return customer;
        std::string itemsPath = Join(path, "serveItems");
        // An order that is too long is reported but still read, so unknown dishes in it show up in
        // the same run.
        if (items->size() > MaxDishesPerOrder) {
            Error(itemsPath, "an order has at most 3 dishes, this one has " +
                                 std::to_string(items->size()));
        }
        for (std::size_t k = 0; k < items->size(); ++k) {
            const json& dish = (*items)[k];
            std::string dishPath = Index(itemsPath, k);
            if (!dish.is_string()) {
                Error(dishPath, "a dish must be named by a text, not " + Kind(dish));
                continue;
            }
            if (!tableKnown) continue;  // already reported at tableNo
            std::string name = dish.get<std::string>();
            const ServeItem* identity = catalog.Find(tableNo, name);
            if (!identity) {
                Error(dishPath, "unknown dish \"" + name + "\" for table " + std::to_string(tableNo) +
                                    " (known: " + DishList() + ")");
                continue;
            }
            // The order keeps the pointer that Find returned, not a copy of the dish, so the dish
            // must outlive the levels.
            customer.serveItems.push_back(identity);
        }
        return customer;
    }

    // --- field access -----------------------------------------------------

    static const json* Field(const json& object, const char* key) {
        auto found = object.find(key);
        // The pointer leads into the parsed document. A field written as null is found, not
        // missing, so callers report it as a wrong type.
        return found == object.end() ? nullptr : &*found;
    }

    // An unknown key is an error because a misspelled optional field would otherwise quietly take
    // its default: "reqkey" would leave reqKey at 0.
    void CheckKeys(const json& object, const std::string& path,
                   std::initializer_list<std::string_view> known) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (IsNote(it.key())) continue;
            bool isKnown = false;
            for (std::string_view k : known) isKnown = isKnown || k == it.key();
            if (!isKnown) Error(Join(path, it.key()), "unknown field");
        }
    }

    // Gives the value, or the fallback if an optional field is absent. An empty result means the
    // error has already been reported, so callers need not report it again.
    std::optional<int> Int(const json& object, const std::string& path, const char* key,
                           bool required, int fallback) {
        const json* value = Field(object, key);
        std::string where = Join(path, key);
        if (!value) {
            if (required) {
                Error(where, "missing (a whole number)");
                return std::nullopt;
            }
            return fallback;
        }
        // The unsigned case must be tested first: is_number_integer is also true for unsigned
        // numbers, and one beyond the signed 64-bit range would come out wrong from the signed
        // read below.
        if (value->is_number_unsigned()) {
            auto v = value->get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                Error(where, "is out of range");
                return std::nullopt;
            }
            return static_cast<int>(v);
        }
        if (value->is_number_integer()) {
            auto v = value->get<std::int64_t>();
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max()) {
                Error(where, "is out of range");
                return std::nullopt;
            }
            return static_cast<int>(v);
        }
        // Reached by fractions too, including 5.0, which the parser stores as a floating-point
        // number.
        Error(where, "must be a whole number, not " + Kind(*value));
        return std::nullopt;
    }

    // Takes whole and fractional numbers alike. Unlike Int it has no fallback, so an absent
    // optional field also gives an empty result, but without an error.
    std::optional<double> Number(const json& object, const std::string& path, const char* key,
                                 bool required) {
        const json* value = Field(object, key);
        std::string where = Join(path, key);
        if (!value) {
            if (required) Error(where, "missing (seconds, 0 for a customer-count level)");
            return std::nullopt;
        }
        if (!value->is_number()) {
            Error(where, "must be a number, not " + Kind(*value));
            return std::nullopt;
        }
        double v = value->get<double>();
        if (!std::isfinite(v)) {
            Error(where, "is out of range");
            return std::nullopt;
        }
        return v;
    }

    // A required or optional non-empty list.
    const json* List(const json& object, const std::string& path, const char* key, bool required) {
        // A null result means there is nothing to loop over, and the reason has been reported
        // unless an optional list was simply absent. An empty list is an error even if the list is
        // optional.
        const json* value = Field(object, key);
        std::string where = Join(path, key);
        if (!value) {
            if (required) Error(where, "missing (a list)");
            return nullptr;
        }
        if (!value->is_array()) {
            Error(where, "must be a list, not " + Kind(*value));
            return nullptr;
        }
        if (value->empty()) {
            Error(where, "must not be empty");
            return nullptr;
        }
        return value;
    }

    std::string TableList() const {
        std::string text = " (tables:";
        for (int n : catalog.TableNumbers()) text += " " + std::to_string(n);
        return text + ")";
    }

    // Uses the current tableNo, so it is called only once the table is known.
    std::string DishList() const {
        std::string text;
        for (const std::string& name : catalog.DishNames(tableNo)) {
            if (!text.empty()) text += ", ";
            text += name;
        }
        return text;
    }

    // Errors found by the checker itself must go through here: a bare push to issues would not
    // raise errorCount, and ReadRoot would return the levels.
    void Error(const std::string& path, std::string reason) {
        ++errorCount;
        issues.push_back(LevelIssue{true, file, path, std::move(reason)});
    }

    // Leaves errorCount alone, so a file with nothing but warnings still loads.
    void Warn(const std::string& path, std::string reason) {
        issues.push_back(LevelIssue{false, file, path, std::move(reason)});
    }

    std::string file;
    const ServeItemCatalog& catalog;
    std::vector<LevelIssue>& issues;
    // Counts only what this checker found. Duplicate keys reported before it was made are not
    // included.
    std::size_t errorCount = 0;
    int tableNo = 0;
    bool tableKnown = false;
    std::map<std::string, std::string> assetNames;  // name -> path of its first user
};

}  // namespace

// Returns copies in the order in which the issues were reported.
std::vector<LevelIssue> LevelFileResult::Errors() const {
    std::vector<LevelIssue> errors;
    for (const LevelIssue& issue : issues) {
        if (issue.isError) errors.push_back(issue);
    }
    return errors;
}

std::vector<LevelIssue> LevelFileResult::Warnings() const {
    std::vector<LevelIssue> warnings;
    for (const LevelIssue& issue : issues) {
        if (!issue.isError) warnings.push_back(issue);
    }
    return warnings;
}

std::string LevelFileReader::DefaultAssetName(int tableNo, int levelNo, int subLevelNo) {
    // Table 3, level 12, sub-level 2 gives "Rest3_Level12_2". The underscore between the last two
    // numbers keeps level 1, sub-level 12 apart from level 11, sub-level 2.
    return "Rest" + std::to_string(tableNo) + "_Level" + std::to_string(levelNo) + "_" +
           std::to_string(subLevelNo);
}

LevelFileResult LevelFileReader::Read(std::string_view text, const std::string& fileLabel) {
    return Read(text, fileLabel, ServeItemCatalog::Instance());
}

LevelFileResult LevelFileReader::Read(std::string_view text, const std::string& fileLabel,
                                      const ServeItemCatalog& catalog) {
    LevelFileResult result;
    json root;
    std::vector<std::string> duplicates;
    try {
        root = json::parse(text.begin(), text.end(), DuplicateKeyWatch(duplicates));
    } catch (const json::parse_error& e) {
        auto [line, column] = LineAndColumn(text, e.byte);
        result.issues.push_back(LevelIssue{true, fileLabel, "",
                                           "malformed JSON at line " + std::to_string(line) +
                                               ", column " + std::to_string(column) + ": " +
                                               ParseDetail(e.what())});
        return result;
    } catch (const std::exception& e) {
        // Some failures are not a parse_error, such as a number too large for a double (1e999).
        // They carry no byte offset, so the message has no line or column.
        result.issues.push_back(
            LevelIssue{true, fileLabel, "", std::string("malformed JSON: ") + e.what()});
        return result;
    }
    // Duplicates do not stop the check: the tree holds the last value of each such key and is
    // checked as it is, so other errors appear in the same run.
    for (const std::string& path : duplicates) {
        result.issues.push_back(LevelIssue{true, fileLabel, path, "field given twice"});
    }
    try {
        // The checker writes straight into result.issues, so what it found before an exception is
        // kept.
        Checker checker(fileLabel, catalog, result.issues);
        result.levels = checker.ReadRoot(root);
        // Must follow ReadRoot, which sets the number. It is filled in even when the levels are
        // refused.
        result.tableNo = checker.TableNo();
    } catch (const std::exception& e) {
        // The checker tests every type before reading it; this is a last guard.
        result.levels.reset();
        result.issues.push_back(LevelIssue{true, fileLabel, "", std::string("unreadable: ") + e.what()});
    }
    // The checker does not count duplicate keys and may have returned levels, so they are dropped
    // here.
    if (!duplicates.empty()) result.levels.reset();
    return result;
}

LevelFileResult LevelFileReader::ReadFile(const std::filesystem::path& file) {
    return ReadFile(file, ServeItemCatalog::Instance());
}

LevelFileResult LevelFileReader::ReadFile(const std::filesystem::path& file,
                                          const ServeItemCatalog& catalog) {
    // Issues are labelled with the bare file name; the full path appears only in the messages
    // about opening or reading.
    std::string label = file.filename().string();
    std::error_code ec;
    // Catches directories, which some platforms let a stream open. A path that does not exist
    // passes this test and is reported as one that cannot be opened.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        LevelFileResult result;
        result.issues.push_back(LevelIssue{true, label, "", file.string() + " is not a file"});
        return result;
    }
    // Binary mode keeps line endings as they are, so the parser's byte offsets match the file on
    // disk.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LevelFileResult result;
        result.issues.push_back(LevelIssue{true, label, "", "cannot open " + file.string()});
        return result;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        LevelFileResult result;
        result.issues.push_back(LevelIssue{true, label, "", "cannot read " + file.string()});
        return result;
    }
    // An empty file arrives here as empty text and is reported as malformed JSON.
    return Read(content.str(), label, catalog);
}
