# right: the sale in an else branch, kept in a variable
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    if stock.get(item, 0) >= amount:
        left = stock[item] - amount
        stock[item] = left
        return left
    else:
        raise OutOfStockError("Sorry, we are out of " + item + ".")


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
