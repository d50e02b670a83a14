#pragma once
// What the world tells the in-match displays: a match or the series has ended, the
// followed tank died (the spectator controls appear) or a new match began. The menus
// listen in the game and in the simulator; tests may pass none.
namespace tanks {

class MatchDisplay {
public:
    virtual ~MatchDisplay() = default;

    // The player's side won (true) or lost the match just finished.
    virtual void MatchEnded(bool /*win*/) {}
    // The series is over: 1 won, 0 a draw, -1 lost.
    virtual void SeriesEnded(int /*result*/) {}
    // The followed tank has died (true) or a new match gives the player a tank (false):
    // the controls that switch the camera between tanks are shown or hidden.
    virtual void SpectatorControls(bool /*shown*/) {}
    // The next match has begun.
    virtual void MatchStarted() {}
};

}  // namespace tanks
