#include "game/combat/CoinObjectControl.h"

void CoinObjectControl::Get_Coin(int32_t /*tFlightNum*/) {
    // filled in with the coin pick-ups
}
