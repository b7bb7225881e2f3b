-- The local database as it is packaged. The game copies it to the data folder at the first start.

-- The player: no row until registration, then exactly one. Times are milliseconds of field time.
CREATE TABLE User (
  user_id          TEXT    NOT NULL,
  date             TEXT    NOT NULL,             -- ticks of the server clock at the last save
  uni_version      INTEGER NOT NULL DEFAULT 0,   -- below every server's, so the first visit fills the master data
  material_version INTEGER NOT NULL DEFAULT 0,
  ex               INTEGER NOT NULL DEFAULT 0,
  ex_rest          INTEGER NOT NULL DEFAULT 0,
  maturi_rest      INTEGER NOT NULL DEFAULT 80,  -- harvests until the next festival
  gods             INTEGER NOT NULL DEFAULT 0,
  gods_rest        INTEGER NOT NULL DEFAULT 0,
  gods_filename    TEXT    NOT NULL DEFAULT '',
  kami_rest        INTEGER NOT NULL DEFAULT 0,
  material_rest    INTEGER NOT NULL DEFAULT 50   -- spawns until the next material
);

-- The species, as the server last sent them.
CREATE TABLE BaseUni (
  uni_id          INTEGER,
  name            TEXT,
  type            INTEGER,
  rare            INTEGER,
  reward          INTEGER,
  series          INTEGER,
  necessary       INTEGER,  -- the species that must be owned first, or 0
  necessary_count INTEGER,
  start_time      INTEGER,  -- appears while start_time <= hour < end_time
  end_time        INTEGER,
  ex              INTEGER,
  gods            INTEGER,  -- the god whose visit draws it, or 0
  description     TEXT,
  is_enabled      INTEGER,
  filename        TEXT,
  probability     INTEGER,  -- out of 10,000, while its god visits
  stage           INTEGER,
  attribute       INTEGER
);

CREATE TABLE BaseMaterial (
  material_id INTEGER,
  name        TEXT,
  rare        INTEGER,
  description TEXT,
  filename    TEXT,
  is_enabled  INTEGER,
  stage       INTEGER
);

-- What stood on the field at the last save.
CREATE TABLE PendingUni (
  id    INTEGER,
  num   INTEGER,  -- the cell
  level INTEGER,  -- 0 and 1 growing, 2 ripe
  rest  INTEGER,
  kind  INTEGER   -- 0 sea urchin, 1 material, 2 ad sea urchin
);
