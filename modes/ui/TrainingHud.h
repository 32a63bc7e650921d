#pragma once
// The training run's part of the kick scene's controls: the goal count, the
// lives, the practice mark, the bull's-eye progress bar and the one-time
// target hint. Each widget hides itself outside a training run.

namespace eng {
class Object;
}

/** Builds the training widgets on the controls' canvas. */
class TrainingHud {
public:
    static void build(eng::Object* hudRoot);
};
