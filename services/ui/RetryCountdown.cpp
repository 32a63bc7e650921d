/*
 * Fills a slider from 0 to 1 with one tween, ticks along the way and calls onFull at the end.
 * begin() kills the earlier tween first, so two never move the same bar.
 */
#include "services/ui/RetryCountdown.h"

#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

#include "core/sound/SoundManager.h"

void RetryCountdown::begin(float delay) {
    tween_.kill();
    if (eng::ui::Slider* s = slider.get()) s->setValue(0, false);
    // The tween's callbacks hold a weak handle and check it, as the component may be gone when
    // they run.
    eng::Weak<RetryCountdown> self(this);
    tween_ = eng::Tweens::value(this, 0, 1, duration,
                                [self](float v) {
                                    RetryCountdown* c = self.get();
                                    if (!c) return;
                                    if (eng::ui::Slider* s = c->slider.get()) s->setValue(v, false);
                                    const float now = eng::Time::realtimeSinceStartup();
                                    // Ticks follow real time rather than frames: at least 0.25 s
                                    // apart, a 1.5 s fill gives about six.
                                    if (now - c->didaTime >= TICK_GAP) {
                                        SoundManager::playSound(&SoundManager::dida, 0, TICK_VOLUME, TICK_PITCH);
                                        c->didaTime = now;
                                    }
                                })
                 .setDelay(delay)
                 .setEase(eng::Ease::Linear)
                 .onComplete([self] {
                     RetryCountdown* c = self.get();
                     if (c && c->onFull) c->onFull();
                 });
}

void RetryCountdown::stop() {
    tween_.kill();
}

void RetryCountdown::reset() {
    tween_.kill();
    if (eng::ui::Slider* s = slider.get()) s->setValue(0, false);
}
