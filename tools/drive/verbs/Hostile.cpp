// Puts other players' words that mean harm into the game, and checks how the screen shows them.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Classes/views/home/MainScene.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Each starts with a mark of its own, "Ж1" to "Ж8", so that a check can tell which one a label shows.
const std::vector<std::string>& texts() {
    static const std::vector<std::string> all = [] {
        std::string endless = "Ж3 ";
        while (endless.size() < 10000) endless += "Бесконечно длинное имя ";
        endless.resize(10000);
        return std::vector<std::string>{
            "Ж1 %s%n%d%x%p%%%1$s{0}",
            "Ж2 <font color=#ff0000>Красный</font><b>жирный</b><a href='x'>ссылка</a></html>",
            endless,
            "Ж4 \xff\xfe\xc3\x28 обрыв \xe2\x82",
            "Ж5 \x01\x07\x1b[31m\t\r\nстрока\xe2\x80\xae\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d\xe2\x80\x8f\xe2\x80\xac",
            // Emoji alone, then joined: a family, a skin tone, a flag of letters, a keycap, a flag of tags, a letter
            // shown as an emoji, and a dragon joined to a fire, which no face draws as one.
            "Ж6 \xf0\x9f\x90\x89\xf0\x9f\x94\xa5 \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7 "
            "\U0001F44D\U0001F3FD\U0001F1F7\U0001F1FA1\uFE0F\u20E3"
            "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F\u2764\uFE0F"
            "\U0001F409\u200D\U0001F525 Дракон",
            "Ж7 ../../../etc/passwd ui/icon_cash.png",
            "Ж8 \\n\\u0000 \"кавычки\" 'и' & амперсанд;",
        };
    }();
    return all;
}

const std::string& textOf(Arguments& arguments) {
    const auto index = static_cast<std::size_t>(arguments.number());
    if (index < 1 || index > texts().size())
        throw Failure("the hostile texts are numbered 1 to " + std::to_string(texts().size()));
    return texts()[index - 1];
}

/// Residents FIRST, FIRST + 1 and so on take the texts as their names.
void rename(Session& session, Arguments& arguments) {
    const int first = static_cast<int>(arguments.number());
    for (std::size_t index = 0; index < texts().size(); ++index) {
        Json::Value call;
        call["user_id"] = first + static_cast<int>(index);
        call["profile"]["nickname"] = texts()[index];
        session.server().control("set", call);
    }
}

/// The resident writes each text in its guild's chat, and as a letter to the player, who is seen last.
void say(Session& session, Arguments& arguments) {
    const int from = static_cast<int>(arguments.number());
    const bool isChat = arguments.accept("chat");
    for (const std::string& text : texts()) {
        Json::Value call;
        if (isChat) {
            call["user_id"] = from;
            call["line"] = text;
            session.server().control("guild_set", call);
        } else {
            call["from"] = text;
            call["subject"] = text;
            call["body"] = text;
            session.server().control("mail", call);
            call["type"] = 30;  // a friend's letter
            call["from_id"] = from;
            session.server().control("mail", call);
        }
    }
}

/// A guild of residents takes the text as its name and its bulletin.
void guild(Session& session, Arguments& arguments) {
    Json::Value call;
    call["guild_id"] = static_cast<int>(arguments.number());
    const std::string& text = textOf(arguments);
    call["name"] = text;
    call["bulletin"] = text;
    session.server().control("guild_set", call);
}

/// The guild's log tells of each text as a member who joins, and of the last two as one who leaves and his successor.
void events(Session& session, Arguments& arguments) {
    constexpr int JOINED = 2, LEFT_WITH_SUCCESSOR = 4;
    Json::Value call;
    call["guild_id"] = static_cast<int>(arguments.number());
    Json::Value& events = call["events"];
    for (const std::string& text : texts()) {
        Json::Value event;
        event["type"] = JOINED;
        event["params"].append(text);
        events.append(event);
    }
    Json::Value left;
    left["type"] = LEFT_WITH_SUCCESSOR;
    left["params"].append(texts()[texts().size() - 2]);
    left["params"].append(texts().back());
    events.append(left);
    session.server().control("guild_set", call);
}

/// Every text comes to the tickers as a player's name who joins the game; the endless one also as a guild's name, and
/// the markup as a tournament champion's server.
void announce(Session& session) {
    const auto send = [&](int type, std::vector<std::string> parameters) {
        Json::Value call;
        call["type"] = type;
        for (const std::string& parameter : parameters) call["params"].append(parameter);
        session.server().control("broadcast", call);
    };
    constexpr int JOINED_GAME = 2, TOURNAMENT_CHAMPION = 35, GUILD_UPGRADED = 42;
    for (const std::string& text : texts()) send(JOINED_GAME, {text});
    send(GUILD_UPGRADED, {texts()[2], "3", "7"});
    send(TOURNAMENT_CHAMPION, {"Лис", texts()[1]});
}

/// Whether the label was cut inside one of the emoji that its text joins from several characters.
bool splitsAnEmoji(const engine::Label& label) {
    if (!label.overflows() || label.lineCount() == 0) return false;
    std::u32string kept = label.seenLine(label.lineCount() - 1);
    if (kept.size() < 2 || kept.back() != U'\u2026') return false;
    kept.pop_back();
    const std::u32string source = engine::utf8::decode(label.text());
    const std::size_t at = source.find(kept);
    if (at == std::u32string::npos || at + kept.size() >= source.size()) return false;
    const char32_t next = source[at + kept.size()];
    const bool continues = next == 0x200D || next == 0xFE0F || next == 0x20E3 || (next >= 0x1F3FB && next <= 0x1F3FF) ||
                           (next >= 0xE0020 && next <= 0xE007F);
    return continues || kept.back() == 0x200D;
}

std::string shownBy(const engine::Node* node) {
    if (auto* label = dynamic_cast<const engine::Label*>(node)) return label->text();
    if (auto* rich = dynamic_cast<const engine::RichText*>(node)) return rich->text();
    return "";
}

/// Which of the texts this label shows, 0 for none.
std::size_t markOf(const std::string& shown) {
    const std::size_t at = shown.find("Ж");
    if (at == std::string::npos || at + 3 > shown.size()) return 0;
    const char digit = shown[at + 2];
    return digit >= '1' && digit <= '0' + static_cast<int>(texts().size()) ? digit - '0' : 0;
}

/// A piece of markup, a format or a path that the text holds and the label does not, as it would be when read as more
/// than text; empty when it shows them all.
std::string missingPiece(const std::string& source, const std::string& text) {
    for (const char* piece : {"%s%n%d", "<font color=#ff0000>", "<b>", "</html>", "etc/passwd"})
        if (source.find(piece) != std::string::npos && text.find(piece) == std::string::npos &&
            text.size() > std::string(piece).size() + 10)
            return piece;
    return "";
}

/// Plays on until COUNT of the texts have come onto the home's ticker since the script began. At every frame the strip
/// holds one line at most, each piece of it on one line, the line cut short of a few strips' widths, and each text
/// shown as text.
void ticker(Session& session, Arguments& arguments) {
    const auto least = static_cast<std::size_t>(arguments.number());
    constexpr float WIDEST = 3;  // strips
    constexpr double PATIENCE = 600;
    static std::set<std::size_t> seen;
    const auto check = [&] {
        const MainScene* main = MainScene::getRunningView();
        if (!main) throw Failure("the home's ticker is not on the screen");
        const engine::Node* strip = main->layerBroadcast();
        if (strip->childCount() > 1)
            throw Failure("the ticker shows " + std::to_string(strip->childCount()) + " lines at once");
        for (const engine::Node* line : strip->children()) {
            if (line->width() > WIDEST * strip->width())
                throw Failure("a line of the ticker is " + std::to_string(int(line->width())) + " wide");
            for (const engine::Node* run : line->children()) {
                const std::string text = shownBy(run);
                const std::size_t mark = markOf(text);
                if (mark == 0) continue;
                seen.insert(mark);
                const std::string where = "the ticker's text " + std::to_string(mark);
                // A cut name must show what the part of it that is kept holds.
                const std::string& source = texts()[mark - 1];
                const bool isCut = text.ends_with("…");
                const std::string kept = isCut ? source.substr(0, text.size() - std::string("…").size()) : source;
                if (const std::string piece = missingPiece(kept, text); !piece.empty())
                    throw Failure(where + " without its \"" + piece + "\": " + quoted(text.substr(0, 200)));
                if (auto* label = dynamic_cast<const engine::Label*>(run); label && label->lineCount() > 1)
                    throw Failure(where + " on " + std::to_string(label->lineCount()) + " lines");
            }
        }
        return seen.size() >= least;
    };
    if (!session.runUntil(check, PATIENCE))
        throw Failure("only " + std::to_string(seen.size()) + " of the hostile texts crossed the ticker, not " +
                      std::to_string(least));
}

/// Every label that shows one of the texts shows it as text, inside the window, within its own box; at least COUNT
/// of the texts are on the screen.
void shown(Session& session, Arguments& arguments) {
    const auto least = static_cast<std::size_t>(arguments.number());
    session.settle();
    session.draw();
    std::set<std::size_t> seen;
    const engine::Rect window{{0, 0}, engine::director().winSize()};
    for (engine::Node* node : visibleNodes(session.host().roots())) {
        const std::string text = shownBy(node);
        const std::size_t mark = markOf(text);
        if (mark == 0 || !exposedPoint(node)) continue;
        seen.insert(mark);
        const std::string& source = texts()[mark - 1];
        const std::string where = pathOf(node) + " shows text " + std::to_string(mark);
        if (dynamic_cast<const engine::RichText*>(node))
            throw Failure(where + ", read as markup: " + quoted(text.substr(0, 200)));
        if (const std::string piece = missingPiece(source, text); !piece.empty())
            throw Failure(where + " without its \"" + piece + "\": " + quoted(text.substr(0, 200)));
        if (auto* label = dynamic_cast<const engine::Label*>(node)) {
            // What is drawn, after any cut: a line of leading may stick out below, as it does for every label.
            const engine::Size ink = label->textBounds().size;
            const engine::Size box = label->dimensions();
            const float widest = label->maxWidth() > 0 ? label->maxWidth() : box.width > 0 ? box.width : INFINITY;
            if (ink.width > widest + 1 || (box.height > 0 && ink.height > box.height + label->fittedFontSize()))
                throw Failure(where + ", which does not fit its box " + quoted(text.substr(0, 80)));
            if (splitsAnEmoji(*label)) throw Failure(where + ", cut inside an emoji " + quoted(text.substr(0, 80)));
            // A name's line break must not break a row that does not wrap.
            if (box.width <= 0 && label->lineCount() > 1)
                throw Failure(where + " on " + std::to_string(label->lineCount()) + " lines");
            // A label scaled down to fit stays readable: less than a third of its size is not.
            if (std::min(std::abs(node->scaleX()), std::abs(node->scaleY())) * label->fittedFontSize() <
                label->fontSize() / 3)
                throw Failure(where + ", shrunk out of reading");
            const engine::Rect drawn = node->nodeToWorld().apply(label->textBounds());
            if (drawn.minX() < window.minX() - 1 || drawn.maxX() > window.maxX() + 1)
                throw Failure(where + " out of the window's width");
        }
    }
    if (seen.size() < least)
        throw Failure("only " + std::to_string(seen.size()) + " of the hostile texts show, not " +
                      std::to_string(least));
}

void hostile(Session& session, Arguments& arguments) {
    const std::string what = arguments.text();
    if (what == "rename") return rename(session, arguments);
    if (what == "say") return say(session, arguments);
    if (what == "guild") return guild(session, arguments);
    if (what == "events") return events(session, arguments);
    if (what == "shown") return shown(session, arguments);
    if (what == "announce") return announce(session);
    if (what == "ticker") return ticker(session, arguments);
    throw Failure("hostile rename, say, guild, events, shown, announce or ticker, not " + what);
}

const Verb verbs[] = {
    {"hostile", "rename FIRST | say FROM [chat] | guild ID TEXT | events ID | shown COUNT | announce | ticker COUNT",
     "names residents FIRST onwards with the hostile texts, one each; has the resident send each as a notice and a "
     "friend's letter, or write it in its guild's chat; gives a guild one as its name and bulletin, or tells of each in its log; expects each on the "
     "screen to show as text, within its box and the window, and COUNT of them at least; announces each on the "
     "tickers as a name; expects COUNT of them to have come onto the home's ticker as text, one line at a time, each cut short",
     hostile},
};

}  // namespace
}  // namespace drive
