#include "devserver/Module.h"
#include "devserver/game/Messages.h"

namespace server {
namespace {

const Action listen("media.listen", [](Call& call) { call.reply["broadcasts"] = broadcastsAfter(call.number("max")); });

/// A line for every ticker, as the server's own actions announce one; its parameters are taken unchecked, as another
/// server could send them.
const Control announceLine("broadcast", [](Call& call) {
    std::vector<std::string> parameters;
    for (const Value& parameter : call.parameters()["params"]) parameters.push_back(parameter.asString());
    broadcast(call.number("type", 1), parameters);
});

const Page help("help", [](Call& call) {
    call.reply["html"] =
        "<p><font size=\"36\" color=\"#9e1f3c\">Светлолесье</font></p>"
        "<p>Хмарь погасила Великий Фонарь. Соберите отряд и верните его искры из восьми земель.</p>"
        "<br/><p><font size=\"28\" color=\"#9e1f3c\">Как стать сильнее?</font></p>"
        "<p>Усиливайте героев каштанами, проводите эволюцию, улучшайте снаряжение и навыки.</p>"
        "<br/><p><font size=\"28\" color=\"#9e1f3c\">Где взять героев?</font></p>"
        "<p>Призывайте их в магазине, собирайте из осколков и освобождайте в походе.</p>"
        "<br/><p><font size=\"28\" color=\"#9e1f3c\">Кончилась энергия?</font></p>"
        "<p>Она восстанавливается сама. Её также дарят друзья и новые уровни.</p>";
});

}  // namespace
}  // namespace server
