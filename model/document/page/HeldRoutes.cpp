/*
 * Keeps the one active batch in s_holding, where Hold notes connectors: m_noted stops repeats
 * while m_held keeps their order for RouteHeld.
 */
#include "model/document/page/HeldRoutes.h"

#include "model/core/DGObject.h"

HeldRoutes* HeldRoutes::s_holding = nullptr;
HeldRoutes::Router HeldRoutes::s_router = nullptr;

HeldRoutes::HeldRoutes(DGPage& page) : m_page(s_holding ? nullptr : &page) {
  if (m_page) s_holding = this;
}

HeldRoutes::~HeldRoutes() {
  if (s_holding == this) s_holding = nullptr;
}

bool HeldRoutes::Hold(const DGObject& connector) {
  if (!s_holding || connector.GetPage() != s_holding->m_page) return false;
  if (s_holding->m_noted.insert(connector.GetID()).second) s_holding->m_held.push_back(connector.GetID());
  return true;
}

void HeldRoutes::InstallRouter(Router router) { s_router = router; }

void HeldRoutes::RouteHeld() {
  if (s_holding != this) return;
  // Cleared before routing, so a Hold call from the router returns false and cannot change the
  // list being read.
  s_holding = nullptr;
  if (!m_held.empty() && s_router) s_router(*m_page, m_held);
  m_held.clear();
  m_noted.clear();
}
