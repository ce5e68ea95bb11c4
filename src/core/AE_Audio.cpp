/*
 * Forwards animation events to the audio manager at fixed trailing arguments of 1, holding no
 * state of its own.
 */
#include "core/AE_Audio.h"

#include <vector>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/time/Random.h"

namespace pc {

PC_REGISTER(AE_Audio) {
    r.Method("AE_PlayAudio", &AE_Audio::AE_PlayAudio)
        .Method("AE_MultPlayAudio", &AE_Audio::AE_MultPlayAudio)
        .Method("AE_StopAudio", &AE_Audio::AE_StopAudio)
        .Method("AE_PlayLoopAudio", &AE_Audio::AE_PlayLoopAudio)
        .Method("AE_PlayRandomAudio", &AE_Audio::AE_PlayRandomAudio);
}

void AE_Audio::AE_PlayAudio(const std::string& audioName) { App::Instance().Audio().PlaySound(audioName, false, 1, 1); }

void AE_Audio::AE_MultPlayAudio(const std::string& audioName) { App::Instance().Audio().PlayOneShot(audioName, 1, 1); }

void AE_Audio::AE_StopAudio(const std::string& audioName) { App::Instance().Audio().StopSound(audioName); }

void AE_Audio::AE_PlayLoopAudio(const std::string& audioName) {
    App::Instance().Audio().PlaySound(audioName, true, 1, 1);
}

// An empty string still yields one empty piece, so there is always an element to pick from.
void AE_Audio::AE_PlayRandomAudio(const std::string& audioNames) {
    // Split at every space, as authored: "a  b" holds an empty piece between the two spaces.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t space = audioNames.find(' ', start);
        // For "a b" the first pass takes one character from 0 and moves start to 2; the second
        // finds no space, takes the rest and ends the loop.
        pieces.push_back(audioNames.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    // The piece count is passed as the upper bound, so the index stays valid because Range leaves
    // that bound out for integers.
    const std::string& pick = pieces[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pieces.size())))];
    App::Instance().Audio().PlayOneShot(pick, 1, 1);
}

}  // namespace pc
