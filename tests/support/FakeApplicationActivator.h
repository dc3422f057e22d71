/*
 * Counts activation requests in an integer that belongs to the caller and must outlive this
 * object.
 */
#pragma once

#include "ApplicationActivator.h"

class FakeApplicationActivator final : public ApplicationActivator
{
public:
    explicit FakeApplicationActivator(int &activations)
        : m_activations(activations)
    {}

    void activate() override { ++m_activations; }

private:
    int &m_activations;
};
