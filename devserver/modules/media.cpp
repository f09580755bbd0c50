#include "devserver/Module.h"
#include "devserver/game/Messages.h"

namespace server {
namespace {

const Action listen("media.listen", [](Call& call) { call.reply["broadcasts"] = broadcastsAfter(call.number("max")); });

const Page help("help", [](Call& call) {
    call.reply["html"] =
        "<h1>Светлолесье</h1>"
        "<p>Хмарь погасила Великий Фонарь. Соберите отряд и верните его искры из восьми земель.</p>"
        "<h2>Как стать сильнее?</h2>"
        "<p>Усиливайте героев желудями, проводите эволюцию, улучшайте снаряжение и навыки.</p>"
        "<h2>Где взять героев?</h2>"
        "<p>Призывайте их в магазине, собирайте из осколков и освобождайте в походе.</p>"
        "<h2>Кончилась энергия?</h2>"
        "<p>Она восстанавливается сама. Её также дарят друзья и новые уровни.</p>";
});

}  // namespace
}  // namespace server
