#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LReward;

/// One entry of the server's table of dispatch missions.
class LVavudMission : public LData<LVavudMission> {
public:
    void parseJson(JsonView json);

    Property<unsigned> id;
    Property<unsigned> grade;
    Property<std::string> name;       ///< localised
    Property<unsigned> time;          ///< seconds
    Property<unsigned> vavud_number;  ///< the cards it needs
    Property<unsigned> reward_coin;
    Property<unsigned> weight;
    Property<Array<LReward>> reward_other;  ///< null for none
};

/// One of the player's dispatch missions, on offer or under way.
class LUserMission : public LData<LUserMission> {
public:
    /// Any other value is a started mission.
    enum ESTATUS : unsigned { Pending = 1 };

    void parseJson(JsonView json);

    Property<unsigned> record_id;
    Property<unsigned> user_id;
    Property<unsigned> start_time;
    Property<unsigned> finish_time;
    Property<unsigned> mission_id;
    Property<std::vector<unsigned>> formation;  ///< record ids of the cards sent
    Property<int> reward_coin;
    Property<ESTATUS> status;
    Property<Ref<LVavudMission>> missionDetail;

    bool isPending() const { return status() == Pending; }
    unsigned getEndTime() const { return finish_time(); }
    int getRewardCoin() const;
    /// The cash that finishing the mission at server time `now` costs.
    unsigned getBoostCash(unsigned now) const;
};

/// The player's whole mission state, with the cards picked for missions not yet started.
class LMissions : public LData<LMissions> {
public:
    using FormationMap = std::map<unsigned, std::vector<unsigned>>;
    static inline const std::vector<unsigned> s_emptyFormation;

    void parseJson(JsonView json);
    /// Unlike `parseJson`, this keeps the player's picks.
    void parseUserMissions(JsonView json);
    void parseMissionDetails(JsonView json);

    Property<Array<LUserMission>> usermissions;
    Property<Array<LVavudMission>> missiondetails;
    Property<std::map<unsigned, unsigned>> expectedCoins;  ///< by mission record id

    Array<LUserMission> getPendingMissions() const;
    Array<LUserMission> getWorkingMissions() const;
    LUserMission* getMission(unsigned recordId) const;

    const FormationMap& getFormationMap() const { return formations; }
    const std::vector<unsigned>& getFormation(unsigned recordId) const;
    void updateFormation(unsigned recordId, const std::vector<unsigned>& cards);
    void updateFormation(unsigned recordId, unsigned card1, unsigned card2, unsigned card3);
    void clearPendingAssignments();

    void updateCoin(unsigned recordId, unsigned coin);
    /// A started mission's reward, else the coin expected from the cards picked so far.
    unsigned getCoin(unsigned recordId);

    /// The seconds until each running mission ends, soonest first.
    std::vector<int> getAllLeftTime() const;
    /// Appends to `out` those of the ascending `times` that lie more than an hour apart.
    static void FilterTimeByInterval(const std::vector<int>& times, std::vector<int>& out);

private:
    FormationMap formations;
};
