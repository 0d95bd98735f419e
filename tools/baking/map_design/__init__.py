"""The geometry of the world map: its road, and where the scenery stands."""
