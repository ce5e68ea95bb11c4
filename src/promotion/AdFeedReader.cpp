/*
 * Turns feed text into a wall or panel record in one pass. Parse builds the JSON document, wraps
 * its root in Fields and runs ReadWall or ReadPanel on a fresh record; those readers name each key
 * once and descend into colours, lists and nested records through further Fields objects. Each
 * Fields carries its path, so a FieldError thrown at any depth already holds the full key name
 * when Parse catches it. The caller's record is assigned only after the last key has been read.
 */
#include "promotion/AdFeedReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace pc {
namespace {

using nlohmann::json;

// Thrown with the path of the key at fault; caught once in Parse.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fields of one JSON object, read by name. `where` is the path of the object ("" for the
// feed itself) so every error names the full key.
class Fields {
public:
    // Holds a reference into the parsed document, so the document must outlive this object; in
    // Parse it does. The object check here is what lets Find look up keys without testing the type
    // again. A wrong root reads "feed: expected an object", a wrong nested value "BGColor:
    // expected an object".
    Fields(const json& object, std::string where) : m_Object(object), m_Where(std::move(where)) {
        if (!m_Object.is_object()) throw FieldError(Name("") + "expected an object");
    }

    // As in the other readers, a missing key leaves `field` as it was, which is the default set in
    // the record. A key that is present with the value null is not missing: it fails the type test
    // and refuses the feed.
    void Int(const char* key, int& field) const {
        if (const json* v = Find(key)) field = ToInt(*v, Name(key));
    }
    void Bool(const char* key, bool& field) const {
        if (const json* v = Find(key)) {
            if (!v->is_boolean()) throw FieldError(Name(key) + ": expected true or false");
            field = v->get<bool>();
        }
    }
    void String(const char* key, std::string& field) const {
        if (const json* v = Find(key)) {
            if (!v->is_string()) throw FieldError(Name(key) + ": expected a string");
            field = v->get<std::string>();
        }
    }
    void Ints(const char* key, std::vector<int>& field) const {
        if (const json* v = Find(key)) {
            if (!v->is_array()) throw FieldError(Name(key) + ": expected an array of integers");
            // Filled on the side and moved in at the end, so the feed's list replaces the field
            // instead of being appended to it. An empty array therefore gives an empty list.
            std::vector<int> list;
            for (std::size_t i = 0; i < v->size(); ++i)
                list.push_back(ToInt((*v)[i], Name(key) + "[" + std::to_string(i) + "]"));
            field = std::move(list);
        }
    }
    void Color(const char* key, AdColor& field) const {
        if (const json* v = Find(key)) {
            Fields c(*v, Name(key));
            // Starts from opaque white, so a colour object that gives only "r": 10 becomes 10,
            // 255, 255, 255.
            AdColor color;
            c.Channel("r", color.r);
            c.Channel("g", color.g);
            c.Channel("b", color.b);
            c.Channel("a", color.a);
            field = color;
        }
    }
    template <class Record, class ReadOne>
    void Records(const char* key, std::vector<Record>& field, ReadOne readOne) const {
        // `readOne` gets a Fields for one array element and a default record to fill. The
        // element's index becomes part of the path: the third entry of "ADItemMessages" is
        // "ADItemMessages[2]", and its keys are reported as "ADItemMessages[2].AppID". One bad
        // element refuses the whole feed, not just itself.
        if (const json* v = Find(key)) {
            if (!v->is_array()) throw FieldError(Name(key) + ": expected an array of objects");
            std::vector<Record> list;
            for (std::size_t i = 0; i < v->size(); ++i) {
                Record r;
                readOne(Fields((*v)[i], Name(key) + "[" + std::to_string(i) + "]"), r);
                list.push_back(std::move(r));
            }
            field = std::move(list);
        }
    }

private:
    // Returns a pointer into the document, or null for a missing key, which callers take as "keep
    // the default".
    const json* Find(const char* key) const {
        auto it = m_Object.find(key);
        return it == m_Object.end() ? nullptr : &*it;
    }
    // Builds the prefix of an error text; an empty key means the object itself. At the root,
    // "Type" gives "Type" and "" gives "feed: "; inside "BGColor", "r" gives "BGColor.r" and ""
    // gives "BGColor: ". Only the empty-key form ends in a colon, so callers that pass a key add
    // their own.
    std::string Name(const char* key) const {
        if (m_Where.empty()) return *key ? key : "feed: ";
        return *key ? m_Where + "." + key : m_Where + ": ";
    }
    void Channel(const char* key, int& field) const {
        Int(key, field);
        // Checked after Int, so it also runs when the key is missing; the default of 255 passes. A
        // value of 256 is refused, not clamped.
        if (field < 0 || field > 255) throw FieldError(Name(key) + ": expected 0 to 255");
    }
    static int ToInt(const json& v, const std::string& name) {
        // True for signed and unsigned integers but not for floating-point numbers, so 3.0 is
        // refused with "expected an integer" although its value is whole.
        if (v.is_number_integer()) {
            // Both signed and unsigned JSON integers; anything outside 32 bits is refused, not wrapped.
            if (v.is_number_unsigned()) {
                auto u = v.get<std::uint64_t>();
                // The limit is widened to 64 bits before comparing, so nothing is cut off first:
                // 2147483647 is accepted, while 2147483648 falls through to the range error.
                if (u <= std::uint64_t(std::numeric_limits<int>::max())) return int(u);
            } else {
                auto s = v.get<std::int64_t>();
                if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max()) return int(s);
            }
            throw FieldError(name + ": integer out of range");
        }
        throw FieldError(name + ": expected an integer");
    }

    const json& m_Object;
    std::string m_Where;
};

/// The id and store pages, alike in wall items and panel units.
template <class Record>
void ReadIdAndStores(const Fields& f, Record& r) {
    f.Int("AppID", r.AppID);
    f.Int("SortID", r.SortID);
    f.String("AppleAdd", r.AppleAdd);
    f.String("GoogleAdd", r.GoogleAdd);
    f.String("AmazonAdd", r.AmazonAdd);
    f.String("HuaWeiAdd", r.HuaWeiAdd);
}

// The key strings are the feed's own spelling and are matched exactly, case included. A misspelt
// key here raises no error: the field just keeps its default, because missing keys are allowed.
void ReadItem(const Fields& f, AdItemMessage& r) {
    ReadIdAndStores(f, r);
    f.Bool("RandomAd", r.RandomAd);
    f.Bool("RandomAdPoster", r.RandomAdPoster);
    f.String("IconChineseName", r.IconChineseName);
    f.String("IconEnglishName", r.IconEnglishName);
    f.String("OthersAdd", r.OthersAdd);
    f.String("TitleButtonTexNameEn", r.TitleButtonTexNameEn);
    f.String("TitleButtonTexNameCn", r.TitleButtonTexNameCn);
    f.String("BigAdTexName", r.BigAdTexName);
    f.String("IconAdTexName", r.IconAdTexName);
    f.Int("BigAdTexHeightEn", r.BigAdTexHeightEn);
    f.Int("BigAdTexHeightCn", r.BigAdTexHeightCn);
    f.Int("IconAdTexHeightEn", r.IconAdTexHeightEn);
    f.Int("IconAdTexHeightCn", r.IconAdTexHeightCn);
}

void ReadWall(const Fields& f, AdMessage& r) {
    f.Int("Type", r.Type);
    f.Color("BGColor", r.BGColor);
    f.Int("PosterNum", r.PosterNum);
    f.Int("AppMaxNum", r.AppMaxNum);
    f.Int("GoogleMaxNum", r.GoogleMaxNum);
    f.Int("AmazonMaxNum", r.AmazonMaxNum);
    f.Int("HuaWeiMaxNum", r.HuaWeiMaxNum);
    f.Int("OthersMaxNum", r.OthersMaxNum);
    f.Ints("PosterList", r.PosterList);
    f.Ints("GoogleList", r.GoogleList);
    f.Ints("AppleList", r.AppleList);
    f.Ints("AmazonList", r.AmazonList);
    f.Ints("HuaWeiList", r.HuaWeiList);
    f.Ints("OthersList", r.OthersList);
    // ReadItem runs once per array element, and entries keep the feed's order.
    f.Records("ADItemMessages", r.ADItemMessages, ReadItem);
}

void ReadUnit(const Fields& f, AdUnitMessage& r) {
    ReadIdAndStores(f, r);
    f.String("ChineseName", r.ChineseName);
    f.String("EnglishName", r.EnglishName);
    f.String("iconName", r.iconName);
    f.Ints("AppleSmartAdList", r.AppleSmartAdList);
    f.Ints("AppleFixedAdList", r.AppleFixedAdList);
    f.Ints("GoogleSmartAdList", r.GoogleSmartAdList);
    f.Ints("GoogleFixedAdList", r.GoogleFixedAdList);
    f.Ints("AmazonSmartAdList", r.AmazonSmartAdList);
    f.Ints("AmazonFixedAdList", r.AmazonFixedAdList);
    f.Ints("HuaWeiSmartAdList", r.HuaWeiSmartAdList);
    f.Ints("HuaWeiFixedAdList", r.HuaWeiFixedAdList);
}

void ReadPanel(const Fields& f, AiAdMessage& r) {
    f.Int("Type", r.Type);
    f.Color("BGColor", r.BGColor);
    f.Int("MaxNum", r.MaxNum);
    f.Bool("_GeneralMode", r._GeneralMode);
    f.Int("_GeneralAdType", r._GeneralAdType);
    f.Ints("_GeneralFixedAdList", r._GeneralFixedAdList);
    f.Ints("_GeneralSmartAdList", r._GeneralSmartAdList);
    f.Records("ADUnitMessages", r.ADUnitMessages, ReadUnit);
}

// Shared by both feeds: `readAll` decides which keys are read. Returns false with `error` set on
// failure; on success `error` is not touched, so callers must go by the return value.
template <class Record, class ReadAll>
bool Parse(std::string_view text, Record& out, std::string& error, ReadAll readAll) {
    // With exceptions off, bad syntax yields a discarded value instead of a throw, hence the test
    // that follows.
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "feed: not valid JSON";
        return false;
    }
    try {
        // A new record for each call, so keys missing from this feed get their defaults and not
        // values left over from an earlier one in `out`.
        Record r;
        readAll(Fields(doc, ""), r);
        out = std::move(r);
        return true;
    } catch (const FieldError& e) {
        error = e.what();
        return false;
    }
}

}  // namespace

// The type of `out` picks the overload and with it the set of keys to read.
bool AdFeedReader::Read(std::string_view text, AdMessage& out, std::string& error) {
    return Parse(text, out, error, ReadWall);
}

bool AdFeedReader::Read(std::string_view text, AiAdMessage& out, std::string& error) {
    return Parse(text, out, error, ReadPanel);
}

}  // namespace pc
