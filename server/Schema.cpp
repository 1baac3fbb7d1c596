/*
 * Supplies the SQL that builds the server's SQLite database, as steps that run from first to last.
 * Position is identity: the step at index n takes a database from version n to n + 1, so one that
 * records 5 still needs indexes 5, 6 and 7, while an empty one needs all eight. The first step
 * must come first because its accounts table is the one that later steps reference. Besides tables
 * and indexes, the sixth step also inserts two promo codes, so those rows arrive with the schema.
 */
#include "server/Schema.h"

namespace gameserver {

// Several steps hold more than one statement, so whoever runs them must execute the whole text;
// preparing it once with sqlite3_prepare_v2 would compile the first statement only. The CREATE
// statements have no IF NOT EXISTS, so a step run twice fails on a table that is already there.
// The texts contain no BEGIN or COMMIT either: keeping a step and its recorded version together is
// the caller's job, otherwise a stop between the two leaves a database that cannot be opened again
// by rerunning the step.
const std::vector<std::string_view>& SchemaSteps() {
    static const std::vector<std::string_view> steps = {
        // 1: accounts, their profile counters, owned bikes, sessions and the devices they use.
        R"sql(
        CREATE TABLE accounts (
            id            INTEGER PRIMARY KEY,
            username      TEXT NOT NULL UNIQUE COLLATE NOCASE,  -- the device id for a guest
            is_guest      INTEGER NOT NULL,
            password_hash TEXT,                                 -- salted digest; NULL for a guest
            email         TEXT,
            gamer_tag     TEXT UNIQUE COLLATE NOCASE,
            platform      TEXT,
            created_at    TEXT NOT NULL
        );
        CREATE TABLE profiles (
            account_id             INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
            zbr_challenge_status   INTEGER NOT NULL DEFAULT 0,
            int_event_challenge_no INTEGER NOT NULL DEFAULT 0,
            run                    INTEGER NOT NULL DEFAULT 0,
            challenge_completed    INTEGER NOT NULL DEFAULT 0,
            challenger_no          INTEGER NOT NULL DEFAULT 0,
            cash                   INTEGER NOT NULL DEFAULT 0,
            coupons                INTEGER NOT NULL DEFAULT 0,
            outfit                 INTEGER NOT NULL DEFAULT 0,
            helmet                 INTEGER NOT NULL DEFAULT 0,
            ff_attach              INTEGER NOT NULL DEFAULT 0,
            moto_attach            INTEGER NOT NULL DEFAULT 0,
            unlocked_items         INTEGER NOT NULL DEFAULT 0,
            longest_stoppie        INTEGER NOT NULL DEFAULT 0,
            energy                 INTEGER NOT NULL DEFAULT 0,
            badge                  INTEGER NOT NULL DEFAULT 0,
            challenge_series       INTEGER NOT NULL DEFAULT 0,
            chopper_series         INTEGER NOT NULL DEFAULT 0,
            gyro                   INTEGER NOT NULL DEFAULT 0,
            ads_removed            INTEGER NOT NULL DEFAULT 0,
            subscribed             INTEGER NOT NULL DEFAULT 0,
            total_ping             INTEGER NOT NULL DEFAULT 0
        );
        CREATE TABLE bikes (
            id         INTEGER PRIMARY KEY,          -- the owned-bike order
            account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
            record     TEXT NOT NULL                 -- the bike record as JSON, keys in record order
        );
        CREATE INDEX bikes_by_account ON bikes(account_id, id);
        CREATE TABLE sessions (
            token_hash TEXT PRIMARY KEY,             -- SHA-256 of the cookie token, never the token
            account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
            created_at TEXT NOT NULL
        );
        CREATE TABLE devices (
            device_id  TEXT PRIMARY KEY,
            account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
            last_seen  TEXT NOT NULL
        );
        )sql",
        // 2: reward bikes won by a ride and not yet collected.
        R"sql(
        CREATE TABLE owed_bikes (
            id         INTEGER PRIMARY KEY,
            account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
            shop_index INTEGER NOT NULL
        );
        )sql",
        // 3: the daily bonus: the last day a rider came and the days in a row.
        R"sql(
        CREATE TABLE daily_bonus (
            account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
            last_day   INTEGER NOT NULL,             -- server days since 1970-01-01 (UTC)
            streak     INTEGER NOT NULL              -- days in a row with a visit
        );
        )sql",
        // 4: reward bikes handed out, so each is handed out once per account.
        R"sql(
        CREATE TABLE given_reward_bikes (
            account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
            shop_index INTEGER NOT NULL,
            PRIMARY KEY (account_id, shop_index)
        );
        )sql",
        // 5: recorded rides, kept for other riders to watch.
        R"sql(
        CREATE TABLE recorded_rides (
            id         INTEGER PRIMARY KEY,
            account_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE,  -- NULL: a ride of the game's own
            ride       TEXT NOT NULL,                -- the bare ride text
            samples    INTEGER NOT NULL,
            created_at TEXT NOT NULL
        );
        CREATE INDEX recorded_rides_by_account ON recorded_rides(account_id, id);
        )sql",
        // 6: push registration tokens, and promo codes with the accounts that redeemed them.
        R"sql(
        CREATE TABLE push_tokens (
            account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
            token      TEXT NOT NULL,
            updated_at TEXT NOT NULL
        );
        CREATE TABLE promo_codes (
            code    TEXT PRIMARY KEY COLLATE NOCASE,
            cash    INTEGER NOT NULL,
            coupon  INTEGER NOT NULL,
            picture TEXT NOT NULL,                   -- served as /images/promo/<picture>.png
            colour  INTEGER NOT NULL                 -- the picture's 0xRRGGBB
        );
        CREATE TABLE promo_redemptions (
            account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
            code       TEXT NOT NULL REFERENCES promo_codes(code),
            PRIMARY KEY (account_id, code)
        );
        INSERT INTO promo_codes VALUES ('WELCOME', 500, 5, 'welcome', 16750848),
                                       ('COUPONS10', 0, 10, 'coupons', 3050327);
        )sql",
        // 7: the accounts paid the first lesson's reward.
        R"sql(
        CREATE TABLE lesson_rewards (
            account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE
        );
        )sql",
        // 8: store purchases, one row per store transaction, so a purchase delivered again is
        // answered with its first reply and granted once.
        R"sql(
        CREATE TABLE store_purchases (
            transaction_id TEXT PRIMARY KEY,
            account_id     INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
            product_id     TEXT NOT NULL,
            reply          TEXT NOT NULL,          -- the reply that recorded it, as JSON
            recorded_at    TEXT NOT NULL
        );
        CREATE INDEX store_purchases_by_account ON store_purchases(account_id, product_id);
        )sql",
    };
    // The list is built on the first call, which C++ makes safe against concurrent first calls,
    // and lives until the program ends. The views point at string literals, so callers may keep
    // the reference or a single step without copying the text.
    return steps;
}

}  // namespace gameserver
